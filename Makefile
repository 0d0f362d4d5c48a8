# The two commands of the README: `make run` starts the program, `make test` runs the tests.
# Both install what is missing and build first.
.PHONY: run test build test-sanitize fuzz-smoke

build:
	./tools/setup.sh

run: build
	./build/zodivoro

test: build
	cd build && ctest --output-on-failure -j "$$(nproc)"

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: build
	cmake -S . -B build-sanitize -DZV_SANITIZE=ON >/dev/null
	cmake --build build-sanitize -j "$$(nproc)"
	cd build-sanitize && ctest --output-on-failure -j "$$(nproc)"

# A bounded fuzzing run over the whole program from the seed corpus (clang, libFuzzer).
FUZZ_RUNS ?= 2000
fuzz-smoke: build
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DZV_FUZZ=ON -DZV_SANITIZE=ON \
	  -DZV_BUILD_TESTS=OFF >/dev/null
	cmake --build build-fuzz -j "$$(nproc)" --target program_fuzzer
	corpus=$$(mktemp -d) && trap 'rm -rf "$$corpus"' EXIT && \
	  build-fuzz/tests/fuzz/program_fuzzer -runs=$(FUZZ_RUNS) -max_len=1024 -timeout=30 \
	    -print_final_stats=1 "$$corpus" tests/fuzz/corpus
