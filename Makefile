# Front end of the CMake build. `make demo` builds everything and runs the
# demo in Octave; `make test` builds and runs every test layer, then the
# sanitizer build's tests; `make bench` runs the benchmarks and rewrites the
# README's performance section with their ratios.
PACKAGES := cmake g++ make octave octave-dev libblas-dev liblapack-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
JOBS ?= $(shell nproc)

.PHONY: all deps build demo package test test-asan bench clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages; run: sudo apt-get install $$missing"; exit 1; \
	  fi; \
	fi

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

demo: build
	octave-cli --no-gui --norc --no-history --path build/octave matlab/demo.m

package: build
	cmake --build --preset default --target octave_package

test: build
	ctest --preset default -j $(JOBS)
	$(MAKE) test-asan

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# One run: the kernel benchmarks against their anchors, then whole calls in
# Octave; both write Markdown tables that replace the README's measured
# section. The kernels are single-threaded, so the BLAS is kept to one
# thread too: its idle threads would otherwise spin beside the timed code.
bench: build
	OPENBLAS_NUM_THREADS=1 build/bench/kernel_bench --markdown=build/bench/kernels.md
	OPENBLAS_NUM_THREADS=1 octave-cli --no-gui --norc --no-history --quiet \
	  --eval "addpath('build/octave', 'build/bench', 'bench/octave'); whole_calls('build/bench/octave.md')"
	cmake -DREADME=README.md "-DTABLES=build/bench/kernels.md;build/bench/octave.md" \
	  -P bench/update_readme.cmake

clean:
	rm -rf build build-asan
