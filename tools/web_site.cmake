# Writes the files to host, and nothing else, into SITE: the page, the service worker and the
# manifest under fixed names, every other file named by its content's hash, with the licence
# and the notices. Run by the web build: cmake -DSOURCE=<tree> -DBUILD=<build-web>
# -DSITE=<folder> -DVERSION=<version> -P web_site.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

# Copies FILE into the site as STEM.<hash>.EXT and sets VAR to that name.
function(hashed_copy file stem ext var)
  file(SHA256 ${file} hash)
  string(SUBSTRING ${hash} 0 12 hash)
  set(name ${stem}.${hash}.${ext})
  configure_file(${file} ${SITE}/${name} COPYONLY)
  set(${var} ${name} PARENT_SCOPE)
  set(hashes "${hashes}${hash}" PARENT_SCOPE)
endfunction()

set(hashes "")
hashed_copy(${BUILD}/zodivoro.wasm zodivoro wasm MODULE)
hashed_copy(${BUILD}/zodivoro.js zodivoro js PROGRAM_SCRIPT)
hashed_copy(${SOURCE}/screen/web_page.js page js PAGE_SCRIPT)
hashed_copy(${SOURCE}/screen/web_icon.svg icon svg ICON)
file(SIZE ${BUILD}/zodivoro.wasm MODULE_BYTES)
set(PROJECT_VERSION ${VERSION})
configure_file(${SOURCE}/screen/web_index.html ${SITE}/index.html @ONLY)
configure_file(${SOURCE}/screen/web_manifest.webmanifest ${SITE}/manifest.webmanifest @ONLY)

file(SHA256 ${SITE}/index.html page_hash)
file(SHA256 ${SITE}/manifest.webmanifest manifest_hash)
string(SHA256 VERSION_HASH "${hashes}${page_hash}${manifest_hash}${VERSION}")
string(SUBSTRING ${VERSION_HASH} 0 12 VERSION_HASH)
set(HASHED_FILES "${MODULE} ${PROGRAM_SCRIPT} ${PAGE_SCRIPT} ${ICON}")  # names without spaces
configure_file(${SOURCE}/screen/web_sw.js ${SITE}/sw.js @ONLY)

configure_file(${SOURCE}/LICENSE ${SITE}/LICENSE COPYONLY)
configure_file(${SOURCE}/NOTICE ${SITE}/NOTICE COPYONLY)
configure_file(${MUSL_COPYRIGHT} ${SITE}/COPYRIGHT.musl COPYONLY)
