# make            build build/lib/libkz220mdl.so and build/bin/kzhost
# make run        show each family on the files of examples/
# make test       run the tests
# make sanitize   run them under the address, undefined-behaviour and thread sanitizers
# make format     format the sources; check-format only checks them
# make tidy       run clang-tidy on src, host and tests (or on ONLY, a list of folders)
# make bench      measure speed and memory beside other programs
# make install-check  install under a temporary prefix, and build and run docs/embed against it
# make fuzz       run each fuzzer for FUZZ_SECONDS (600), FUZZ_JOBS (4) at a time, from FUZZ_SAMPLES too if given;
#                 fuzz-replay replays the regressions

JOBS ?= $(shell nproc)
SOURCES = $(shell find $(wildcard src host tests bench fuzz examples docs) -name '*.h' -o -name '*.cpp')

.PHONY: all run test sanitize format check-format tidy bench fuzz fuzz-replay packages clean install-check
.NOTPARALLEL:

all: build-release

run: all
	@examples/run.sh

test: test-release

sanitize: test-sanitize test-threads

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@echo $(SOURCES) | xargs -n 40 -P $(JOBS) clang-format --dry-run --Werror

tidy: all
	@scripts/install_packages.sh scripts/tidy_packages.txt
	@scripts/tidy.sh $(ONLY)

bench: all
	@scripts/install_packages.sh bench/packages.txt
	cmake --build --preset release -j $(JOBS) --target benchmarks
	@python3 bench/run.py $(ONLY)

FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 4

fuzz: build-fuzz
	@scripts/fuzz.sh run $(FUZZ_SECONDS) $(FUZZ_JOBS) $(ONLY)

fuzz-replay: build-fuzz
	@scripts/fuzz.sh replay

install-check: all
	@scripts/check_install.sh

packages:
	@scripts/install_packages.sh packages.txt

clean:
	rm -rf build

build-%: packages
	@cmake --preset $* --log-level=WARNING >/dev/null
	cmake --build --preset $* -j $(JOBS)

test-%: build-%
	ctest --preset $* -j $(JOBS)
