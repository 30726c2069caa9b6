# The everyday commands; each installs what it needs first.
BUILD ?= build
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench clean web serve web-test web-bench

all: build

deps:
	scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/askalot

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The benchmark: in an X server of its own (Xvfb), with the disk audio device and through a PulseAudio server of
# its own; prints every figure against its limit and writes them to $(BENCH_BUILD)/bench-results.md.
bench:
	scripts/install-deps.sh xvfb libx11-6 libxtst6 python3 pulseaudio pulseaudio-utils
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASKALOT_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target askalot-bench askalot-bench-waits minimal-window askalot-headless
	bench/run_bench.py $(BENCH_BUILD)

clean:
	rm -rf $(BUILD)

# ---- The web page --------------------------------------------------------------------------------------
# `make web` builds the static page into build-web/site/ with Emscripten (the font baker and the icons
# natively first); `make serve` serves it on 127.0.0.1; `make web-test` runs its tests in Chromium;
# `make web-bench` measures it and writes build-web/web-bench-results.md.
web:
	NATIVE_BUILD=$(BUILD) scripts/web-build.sh

serve: web
	scripts/web-serve.sh

web-test:
	NATIVE_BUILD=$(BUILD) scripts/web-test.sh

web-bench: web
	ASKALOT_SITE=build-web/site ASKALOT_HEADLESS=$(BUILD)/askalot-headless node web/bench/web-bench.mjs
