# The two commands of the README: `make run` starts the program, `make test` runs the tests.
# Both install what is missing and build first. `make install PREFIX=P` installs below P, and
# `make pictures` makes the README's pictures in docs/ anew.
.PHONY: run test build install pictures
PREFIX ?= /usr/local

build:
	./tools/setup.sh

run: build
	./build/zodivoro

test: build
	cd build && ctest --output-on-failure -j "$$(nproc)"

install: build
	cmake --install build --prefix "$(PREFIX)"

pictures: build
	mkdir -p docs && ./build/docs_pictures docs
