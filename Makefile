# Front end of the CMake build. `make build` builds the modules alone
# (preset modules, in build/), `make demo` builds the Octave modules there
# and runs the two demos in Octave, `make package` packs the Octave package
# and `make matlab` writes the folder for MATLAB users; none of them needs
# the test toolchain. `make test` builds the default preset (in build/ too,
# with every test layer) and runs every layer, then the sanitizer builds'
# tests, a short run of each fuzzer and the Windows build's tests under
# Wine; `make reliability` runs the reliability harness at full length and
# rewrites docs/reliability.md; `make bench` runs the benchmarks and
# rewrites docs/performance.md.
# Building the modules needs the first list; the demo adds gnuplot, the MATLAB
# folder needs no Octave but the cross compiler; the tests, benchmarks and
# fuzzers need the rest.
BUILD_PACKAGES := cmake g++ make octave octave-dev libblas-dev
DEMO_PACKAGES := $(BUILD_PACKAGES) gnuplot
MATLAB_PACKAGES := cmake g++ make libblas-dev g++-mingw-w64-x86-64-posix
PACKAGES := $(DEMO_PACKAGES) liblapack-dev googletest libgtest-dev libgmock-dev clang libclang-rt-14-dev libbenchmark-dev libmpfr-dev \
            octave-parallel iproute2 procps libjemalloc2 python3-numpy
WINDOWS_PACKAGES := cmake make g++-mingw-w64-x86-64-posix wine wine64 googletest
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

.PHONY: all deps deps-build deps-demo deps-matlab deps-windows build build-default build-asan build-tsan \
        build-fuzz demo package test test-asan test-tsan test-fuzz reliability windows matlab bench chains clean

all: build

# $(call install-missing,PACKAGES,APT_OPTIONS): installs the packages that
# are missing when run as root; otherwise prints the apt-get line to run.
define install-missing
	@missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $(2) $$missing; \
	  else \
	    echo "Missing packages; run: sudo apt-get install $(2) $$missing"; exit 1; \
	  fi; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES))

deps-build:
	$(call install-missing,$(BUILD_PACKAGES))

deps-demo:
	$(call install-missing,$(DEMO_PACKAGES))

deps-matlab:
	$(call install-missing,$(MATLAB_PACKAGES))

# Wine without its recommended extras: the tests are console programs.
deps-windows:
	$(call install-missing,$(WINDOWS_PACKAGES),--no-install-recommends)

build: deps-build
	cmake --preset modules
	cmake --build --preset modules -j $(JOBS)

build-default build-asan build-tsan build-fuzz: build-%: deps
	cmake --preset $*
	cmake --build --preset $* -j $(JOBS)

# The second demo's sampler works on 21 x 21 matrices, where BLAS threads
# only wait on each other: it runs with one.
demo: deps-demo
	cmake --preset modules
	cmake --build --preset demo -j $(JOBS)
	octave-cli --no-gui --norc --no-history --path build/octave matlab/tvlag_demo.m
	OPENBLAS_NUM_THREADS=1 octave-cli --no-gui --norc --no-history --path build/octave matlab/tvvar_demo.m

# The package holds the sources: packing it compiles nothing.
package: deps-build
	cmake --preset modules
	cmake --build --preset modules --target octave_package

test: build-default
	ctest --preset default -j $(JOBS)
	$(MAKE) test-asan
	$(MAKE) test-tsan
	$(MAKE) test-fuzz
	$(MAKE) windows

test-asan test-tsan test-fuzz: test-%: build-%
	ctest --preset $* -j $(JOBS)

reliability: build-default build-asan build-tsan build-fuzz
	JOBS=$(JOBS) FUZZ_SECONDS=$(FUZZ_SECONDS) tests/reliability/run_reliability.sh

# The .mexw64 modules in build-mingw/windows/, and their tests under Wine.
windows: deps-windows
	cmake --preset mingw
	cmake --build --preset mingw -j $(JOBS)
	tests/wine_ctest.sh build-mingw -j $(JOBS) --output-on-failure

# The folder for MATLAB users, build/tvlag-matlab/, and its zip: the
# Windows and Linux modules for MATLAB side by side with one copy of their
# help files, the demos and the data.
matlab: deps-matlab
	cmake --preset matlab
	cmake --build --preset matlab -j $(JOBS)
	cmake --preset mingw-modules
	cmake --build --preset mingw-modules -j $(JOBS)
	cmake --build --preset matlab --target matlab_folder

# One run: the kernel benchmarks against their anchors, then whole calls in
# Octave; both write Markdown tables that replace the measured part of
# docs/performance.md. The kernels are single-threaded, so the BLAS is kept to one
# thread too: its idle threads would otherwise spin beside the timed code.
bench: build-default
	OPENBLAS_NUM_THREADS=1 build/bench/kernel_bench --markdown=build/bench/kernels.md
	OPENBLAS_NUM_THREADS=1 octave-cli --no-gui --norc --no-history --quiet \
	  --eval "addpath('build/octave', 'build/bench', 'bench/octave'); whole_calls('build/bench/octave.md')"
	cmake -DDOC=docs/performance.md "-DTABLES=build/bench/kernels.md;build/bench/octave.md" \
	  -P bench/update_performance.cmake
	OPENBLAS_NUM_THREADS=1 /usr/bin/python3 bench/companion_numpy.py > build/bench/companion_numpy.txt
	OPENBLAS_NUM_THREADS=1 build/bench/companion_cost build/bench/companion_numpy.txt build/bench/companion.md
	cmake -DDOC=docs/performance.md -DSECTION=companion -DTABLES=build/bench/companion.md \
	  -P bench/update_performance.cmake

# Chains of the demo's sampler per second: one after another, on 1, 2, 4
# and 8 local workers and on a loopback cluster, from one run.
chains: build-default
	OPENBLAS_NUM_THREADS=1 examples/loopback_cluster.sh octave-cli --no-gui --norc --no-history --quiet \
	  --eval "addpath('build/octave', 'examples'); chains_throughput()"

clean:
	rm -rf build build-asan build-tsan build-fuzz build-mingw
