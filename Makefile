# The two commands of the README: `make run` starts the program, `make test` runs the tests.
# Both install what is missing and build first.
# `make web` builds the page in build-web/, `make serve-web` serves it on localhost.
.PHONY: run test build web serve-web

build:
	./tools/setup.sh

run: build
	./build/zodivoro

test: build web
	cd build && ctest --output-on-failure -j "$$(nproc)"

web:
	./tools/build_web.sh

serve-web: web
	node tools/static_server.mjs build-web
