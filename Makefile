# The two commands of the README: `make run` starts the program, `make test` runs the tests.
# Both install what is missing and build first.
.PHONY: run test build

build:
	./tools/setup.sh

run: build
	./build/zodivoro

test: build
	cd build && ctest --output-on-failure -j "$$(nproc)"
