# Front door. `make play` and `make test` install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES    = cmake pkg-config g++ libsdl2-dev libcairo2-dev libpixman-1-dev \
              libfontconfig-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev
ARGS       ?=
WEB_BUILD  ?= build-web
WEB_PORT   ?= 8080
WEB_HOST   ?= 127.0.0.1

.PHONY: all deps build play test test-asan bench clean web serve-web test-web

all: build

deps:
	@sh tools/install-deps.sh $(PACKAGES)

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/phonecase $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPHONECASE_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/*; do [ -x "$$b" ] && echo "== $$b" && "$$b" $(ARGS); done; true

# The browser build (docs/modules/web.md): build-web/site, served on
# 127.0.0.1 (WEB_HOST=0.0.0.0 to reach it from a phone on the same network,
# WEB_TLS=1 for https with a self-signed certificate, which sound needs there).
web:
	JOBS=$(JOBS) sh tools/web/build.sh $(WEB_BUILD)

serve-web: web
	python3 tools/web/serve.py --root $(WEB_BUILD)/site --host $(WEB_HOST) --port $(WEB_PORT) \
	  $(if $(WEB_TLS),--tls $(WEB_BUILD)/tls)

test-web: web
	JOBS=$(JOBS) sh tools/web/test.sh $(WEB_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
