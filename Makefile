# The two commands of the README: `make run` and `make test` (the desktop tests, then the browser
# test of the web build; `make test-desktop` skips the web). Both install what is missing first.
# Leaves one processor to the rest of the machine; `make test JOBS=N` picks another count.
JOBS ?= $(shell expr $$(nproc) - 1 \| 1)
ARGS ?=

.PHONY: deps run test test-desktop web web-serve test-web install package build-release build-release-clang build-debug build-asan build-tsan test-threads bench fuzz thumbnails format format-check clean

deps:
	@scripts/install-deps

build-release: deps
	@cmake --preset release >/dev/null
	@cmake --build build/release -j $(JOBS)

build-debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build build/debug -j $(JOBS)

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build build/asan -j $(JOBS)

# The release build with clang (CI builds it beside GCC's: each compiler has warnings of its own).
build-release-clang: deps
	@cmake --preset release-clang >/dev/null
	@cmake --build build/release-clang -j $(JOBS)

# ThreadSanitizer: the test programs of the tests that start threads, and those tests
# (labelled "threads"; suppressions and their reasons in tests/tsan.supp).
THREAD_TEST_PROGRAMS = test_engine_core test_engine_render test_engine_platform test_game_audio test_game_time
build-tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build build/tsan -j $(JOBS) --target $(THREAD_TEST_PROGRAMS)

test-threads: build-tsan
	cd build/tsan && ctest -L threads --output-on-failure -j $(JOBS)

run: build-release
	./build/release/heartrail $(ARGS)

test: test-desktop test-web

test-desktop: build-debug build-asan
	cd build/debug && ctest --output-on-failure -j $(JOBS)
	cd build/asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The game as a web page in build/web/ (emscripten; the libraries are built once, see scripts/build-web-libs).
export NODE_PATH := /usr/share/nodejs
web:
	@scripts/install-deps --web
	@emcmake cmake -S . -B build/web-obj -DCMAKE_BUILD_TYPE=Release \
		-DHEARTRAIL_WEB_LIBS="$$(JOBS=$(JOBS) scripts/build-web-libs)" >/dev/null
	@cmake --build build/web-obj -j $(JOBS)
	@scripts/web-package build/web-obj web build/web packaging/linux/heartrail.svg
	@echo "web: build/web/ ready; \`make web-serve\` serves it"

# Serves build/web/ on 127.0.0.1: `make web-serve PORT=9000`.
PORT ?= 8080
web-serve: web
	scripts/web-serve --port $(PORT)

# The browser test: the web build in Debian's Chromium, headless, with touch events.
# Screenshots in build/web-test/; the desktop's pictures to compare with come from the debug build.
test-web: web build-debug
	node tests/web/web_test.mjs --build build/web --desktop build/debug/heartrail \
		--save-tool build/debug/tools/heartrail-save --out build/web-test

# The release build into PREFIX (DESTDIR is honoured): `sudo make install`, `make install PREFIX=~/.local`.
PREFIX ?= /usr/local
install: build-release
	cmake --install build/release --prefix "$(PREFIX)"

# The Debian package of the release build: build/release/heartrail_<version>_<arch>.deb.
package: build-release
	cd build/release && cpack

# Renders every level at its start into content/sprites/thumb_level_NN.png (the level-selection
# pictures); run it after changing a level. The tests fail while a committed picture is stale.
thumbnails: build-release
	./build/release/tools/heartrail-thumbnails content

bench: build-release
	@for b in build/release/bench_*; do echo "== $$b"; $$b; done

# libFuzzer on the readers of outside input, each seeded: the save reader (the save fixtures),
# internet time replies, level text (the shipped levels) and replay text. FUZZ_SECONDS is per target:
# `make fuzz FUZZ_SECONDS=60`; `make fuzz FUZZ_TARGETS=level_text` runs one.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= save_reader ntp_reply level_text replay_text
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEARTRAIL_FUZZ=ON -DHEARTRAIL_BENCH=OFF >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do mkdir -p build/fuzz/corpus/$$t build/fuzz/seeds/$$t; done
	@mkdir -p build/fuzz/artifacts
	@cp tests/fixtures/nrbf/*.dat build/fuzz/seeds/save_reader/
	@cp fuzz/seeds/ntp_reply/* build/fuzz/seeds/ntp_reply/
	@cp content/levels/*.json build/fuzz/seeds/level_text/
	@cp fuzz/seeds/replay/*.json content/levels/*.json build/fuzz/seeds/replay_text/
	@set -e; for t in $(FUZZ_TARGETS); do \
		case $$t in save_reader) dict=-dict=fuzz/save_reader.dict;; *_text) dict=-dict=fuzz/json.dict;; *) dict=;; esac; \
		echo "== fuzz_$$t"; \
		./build/fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -malloc_limit_mb=64 -rss_limit_mb=2048 $$dict \
			-artifact_prefix=build/fuzz/artifacts/$$t- build/fuzz/corpus/$$t build/fuzz/seeds/$$t; \
	done

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.hpp')

# Fails on any source file that `make format` would change (CI runs it).
format-check: deps
	@clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf build
