# The two commands of the README: `make run` starts the program, `make test` runs the tests.
# Both install what is missing and build first. `make install PREFIX=P` installs below P, and
# `make pictures` makes the README's pictures in docs/ anew; `make package` the release artefacts.
# `make web` builds the page in build-web/, `make serve-web` serves it on localhost.
.PHONY: run test build install pictures package web serve-web
PREFIX ?= /usr/local

build:
	./tools/setup.sh

run: build
	./build/zodivoro

test: build web
	cd build && ctest --output-on-failure -j "$$(nproc)"

install: build
	cmake --install build --prefix "$(PREFIX)"

pictures: build
	mkdir -p docs && ./build/docs_pictures docs

# The Debian package and the source tarball, made aside and then moved into build/ whole.
package: build
	rm -rf build/package.tmp
	cd build && cpack -B package.tmp && cpack --config CPackSourceConfig.cmake -B package.tmp
	mv build/package.tmp/*.deb build/package.tmp/*.tar.gz build/
	rm -rf build/package.tmp
	@ls build/*.deb build/*.tar.gz

web:
	./tools/build_web.sh

serve-web: web
	node tools/static_server.mjs build-web
