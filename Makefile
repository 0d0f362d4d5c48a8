# The two commands of the README: `make run` starts the program, `make test` runs the tests.
# Both install what is missing and build first. `make install PREFIX=P` installs below P, and
# `make pictures` makes the README's pictures in docs/ anew; `make package` the release artefacts.
# `make web` builds the page in build-web/, `make serve-web` serves its files (build-web/site/)
# on localhost, at port 8000 or PORT, compressed and with the headers a host should send;
# `make lighthouse` audits the page with Lighthouse, by hand (not in CI).
# `make test-sanitize` and `make fuzz-smoke` are the sanitizer and fuzzing runs of CI.
.PHONY: run test build build-for-package build-for-tests install pictures package web serve-web \
  lighthouse test-sanitize fuzz-smoke
PREFIX ?= /usr/local
PORT ?= 8000
# A fault that makes the picture tool loop fails `make pictures` instead of hanging it.
PICTURES_TIME_LIMIT_S = 300

build:
	./tools/setup.sh

# The whole build with what the release artefacts need installed too, and no test tools.
build-for-package:
	./tools/setup.sh --package

# The build with everything the tests, the checks and the release steps need installed too.
build-for-tests:
	./tools/setup.sh --tests

run: build
	./build/zodivoro

test: build-for-tests web
	cd build && ctest --output-on-failure -j "$$(nproc)"

install: build
	cmake --build build -j "$$(nproc)" --target icons
	cmake --install build --prefix "$(PREFIX)"

pictures: build
	cmake --build build -j "$$(nproc)" --target docs_pictures
	mkdir -p docs && timeout $(PICTURES_TIME_LIMIT_S) ./build/docs_pictures docs

# The Debian package and the source tarball, made aside and then moved into build/ whole.
package: build-for-package
	rm -rf build/package.tmp
	cd build && cpack -B package.tmp && cpack --config CPackSourceConfig.cmake -B package.tmp
	mv build/package.tmp/*.deb build/package.tmp/*.tar.gz build/
	rm -rf build/package.tmp
	@ls build/*.deb build/*.tar.gz

web:
	./tools/build_web.sh

serve-web: web
	node tools/static_server.mjs build-web/site "$(PORT)"

lighthouse:
	./tools/lighthouse.sh

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: build-for-tests
	cmake -S . -B build-sanitize -DZV_SANITIZE=ON >/dev/null
	cmake --build build-sanitize -j "$$(nproc)"
	cd build-sanitize && ctest --output-on-failure -j "$$(nproc)"

# A bounded fuzzing run over the whole program from the seed corpus (clang, libFuzzer).
FUZZ_RUNS ?= 2000
fuzz-smoke: build-for-tests
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DZV_FUZZ=ON -DZV_SANITIZE=ON \
	  -DZV_BUILD_TESTS=OFF >/dev/null
	cmake --build build-fuzz -j "$$(nproc)" --target program_fuzzer
	corpus=$$(mktemp -d) && trap 'rm -rf "$$corpus"' EXIT && \
	  build-fuzz/tests/fuzz/program_fuzzer -runs=$(FUZZ_RUNS) -max_len=1024 -timeout=30 \
	    -print_final_stats=1 "$$corpus" tests/fuzz/corpus
