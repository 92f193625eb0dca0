# A thin front to the CMake presets. JOBS=N sets the parallel jobs; by default, the cores that are not busy.
JOBS ?= $(shell scripts/free-cores)

.PHONY: run test bench lint format clean check-install check-benchmarks

run: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target varnholt_example
	build/release/examples/varnholt_example

test: build/sanitize/build.ninja
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target varnholt_benchmarks
	build/release/benchmarks/varnholt_benchmarks

lint: build/lint/build.ninja
	scripts/install-packages clang-format clang-tidy
	cmake --preset lint > /dev/null
	JOBS=$(JOBS) scripts/lint

check-install: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target varnholt_example
	JOBS=$(JOBS) scripts/check-install

check-benchmarks: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target varnholt_benchmarks
	scripts/check-benchmarks

format:
	scripts/install-packages clang-format
	git ls-files -co --exclude-standard '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build

build/%/build.ninja:
	scripts/install-packages g++ cmake ninja-build ccache lld libgtest-dev libgmock-dev libbenchmark-dev
	cmake --preset $*
