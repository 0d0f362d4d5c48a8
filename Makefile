# The two commands of the README: `make run` starts the program, `make test` runs the tests.
# Both install what is missing and build first. `make install PREFIX=P` installs below P, and
# `make pictures` makes the README's pictures in docs/ anew.
# `make web` builds the page in build-web/, `make serve-web` serves it on localhost.
.PHONY: run test build install pictures web serve-web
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

web:
	./tools/build_web.sh

serve-web: web
	node tools/static_server.mjs build-web
