# Front door. `make play` and `make test` install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
CRASH_KILLS  ?= 200
CRASH_SLOTS  ?= 4
SOAK_ROUNDS  ?= 100
# LeakSanitizer needs full stacks to match a suppression by function name.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES    = cmake pkg-config g++ libsdl2-dev libcairo2-dev libpixman-1-dev \
              libfontconfig-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev \
              binutils python3
ARGS       ?=
WEB_BUILD  ?= build-web
WEB_PORT   ?= 8080
WEB_HOST   ?= 127.0.0.1

.PHONY: all deps build play test test-quick test-asan bench fuzz crash-test soak no-stuck-screen clean web serve-web test-web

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

# Every test but the ones labelled slow.
test-quick: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE slow

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPHONECASE_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)
	@echo "== one whole autoplay under AddressSanitizer, UBSan and LeakSanitizer"
	@dir=$$(mktemp -d) && $(SANITIZER_ENV) ./$(ASAN_BUILD)/phonecase --headless --autoplay --data-dir "$$dir" 2>"$$dir/log"; \
	  code=$$?; grep -v '^\[' "$$dir/log"; rm -rf "$$dir"; exit $$code

bench: build
	@for b in $(BUILD)/bench/*; do [ -x "$$b" ] && echo "== $$b" && "$$b" $(ARGS); done; true

# libFuzzer harnesses (fuzz/), FUZZ_SECONDS each; needs Debian's clang.
fuzz: deps
	@if ! command -v clang++ >/dev/null 2>&1; then \
	    echo "make fuzz: clang++ is not installed (apt-get install clang); the fuzzers are skipped"; exit 0; fi; \
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DPHONECASE_FUZZ=ON && \
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers && \
	sh tools/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# SIGKILLs of the autoplaying game at random moments (CRASH_KILLS of them),
# checking the stored state after each.
crash-test: build
	python3 tools/reliability/crash_test.py --build $(BUILD) --kills $(CRASH_KILLS) --slots $(CRASH_SLOTS)

# SOAK_ROUNDS decorations in one process, ad modes and the internet switched.
soak: build
	python3 tools/reliability/soak.py --build $(BUILD) --rounds $(SOAK_ROUNDS)

# The browser build (docs/modules/web.md): build-web/site, served on
# 127.0.0.1 (WEB_HOST=0.0.0.0 to reach it from a phone on the same network,
# WEB_TLS=1 for https with a self-signed certificate, which sound needs there).
# The page's icons are drawn by the native build's phonecase-icons (in $(BUILD)).
web: deps
	JOBS=$(JOBS) NATIVE_BUILD=$(BUILD) sh tools/web/build.sh $(WEB_BUILD)

serve-web: web
	python3 tools/web/serve.py --root $(WEB_BUILD)/site --host $(WEB_HOST) --port $(WEB_PORT) \
	  $(if $(WEB_TLS),--tls $(WEB_BUILD)/tls)

test-web: web
	JOBS=$(JOBS) sh tools/web/test.sh $(WEB_BUILD)

# The bot's whole route under every ad fault, offline and online.
no-stuck-screen: build
	python3 tools/reliability/no_stuck_screen.py --build $(BUILD) --jobs $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
