# Front end of the CMake build. `make demo` builds everything and runs the
# demo in Octave; `make test` builds and runs every test layer, then the
# sanitizer builds' tests and a short run of each fuzzer; `make reliability`
# runs the reliability harness at full length and rewrites README.md's
# reliability table.
PACKAGES := cmake g++ make octave octave-dev libblas-dev liblapack-dev googletest libgtest-dev libgmock-dev clang libclang-rt-14-dev
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

.PHONY: all deps build build-asan build-tsan build-fuzz demo package test test-asan test-tsan \
        test-fuzz reliability clean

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

build-asan build-tsan build-fuzz: build-%: deps
	cmake --preset $*
	cmake --build --preset $* -j $(JOBS)

demo: build
	octave-cli --no-gui --norc --no-history --path build/octave matlab/demo.m

package: build
	cmake --build --preset default --target octave_package

test: build
	ctest --preset default -j $(JOBS)
	$(MAKE) test-asan
	$(MAKE) test-tsan
	$(MAKE) test-fuzz

test-asan test-tsan test-fuzz: test-%: build-%
	ctest --preset $* -j $(JOBS)

reliability: build build-asan build-tsan build-fuzz
	JOBS=$(JOBS) FUZZ_SECONDS=$(FUZZ_SECONDS) tests/reliability/run_reliability.sh

clean:
	rm -rf build build-asan build-tsan build-fuzz
