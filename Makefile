# The everyday commands; each installs what it needs first.
BUILD ?= build
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench clean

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

# The benchmark: in an X server of its own (Xvfb), with the disk audio device; prints every figure against its
# limit and writes them to $(BENCH_BUILD)/bench-results.md.
bench:
	scripts/install-deps.sh xvfb libx11-6 libxtst6 python3
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASKALOT_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target askalot-bench askalot-bench-waits minimal-window askalot-headless
	bench/run_bench.py $(BENCH_BUILD)

clean:
	rm -rf $(BUILD)
