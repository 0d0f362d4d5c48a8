# The two commands of the README: `make run` starts the program, `make test` runs the tests.
# Both install what is missing and build first. `make package` adds the release artefacts.
.PHONY: run test build package

build:
	./tools/setup.sh

run: build
	./build/zodivoro

test: build
	cd build && ctest --output-on-failure -j "$$(nproc)"

# The Debian package and the source tarball, made aside and then moved into build/ whole.
package: build
	rm -rf build/package.tmp
	cd build && cpack -B package.tmp && cpack --config CPackSourceConfig.cmake -B package.tmp
	mv build/package.tmp/*.deb build/package.tmp/*.tar.gz build/
	rm -rf build/package.tmp
	@ls build/*.deb build/*.tar.gz
