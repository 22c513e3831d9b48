# Youlong: every command installs what is missing, configures and builds first.
# make run | make edit | make test | make build | make bench | make fuzz
# make install PREFIX=... | make package | make package-test | make chroot-build
# make format | make lint (LINT_PATHS=game/ui limits it to some folders)
# make test SANITIZE=1 builds and tests with AddressSanitizer and UBSan in build-asan/.
# make test WERROR=1 builds as CI does: GCC's warnings are errors.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

ifeq ($(SANITIZE),1)
BUILD ?= build-asan
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYOULONG_SANITIZE=ON -DYOULONG_BENCH=OFF
else
BUILD ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=Release
endif
# Passed every time, so a build folder configured with WERROR=1 goes back without it.
CMAKE_FLAGS += -DYOULONG_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF)
APP := $(BUILD)/app
# What playing needs: the two programs and the staged runtime folder (maps, sounds);
# the tests and benchmarks are built by `make build` and `make test`.
PLAY_TARGETS := Youlong YoulongEdit stage_app
# `make run`, `make edit` and `make install` configure without the tests, so that they
# need only what the programs need; a build folder that has the tests already (a
# `make build` or `make test` ran there) keeps them, as what they need is installed.
TESTS_CONFIGURED := $(shell sed -n 's/^BUILD_TESTING:BOOL=//p' $(BUILD)/CMakeCache.txt 2>/dev/null)

.PHONY: deps test-deps dev-deps configure play-configure build play-build run edit test bench fuzz install \
  package package-test chroot-build format lint clean

# What building and running the programs need.
deps:
	@bash tools/install-deps.sh

# What the tests and benchmarks add, with clang-format and clang-tidy (the format check
# is part of `make test`).
test-deps:
	@bash tools/install-deps.sh --test --dev

# clang-format and clang-tidy: for `make format` and `make lint`, not to play.
dev-deps:
	@bash tools/install-deps.sh --dev

configure: deps test-deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DBUILD_TESTING=ON >/dev/null

play-configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DBUILD_TESTING=$(or $(TESTS_CONFIGURED),OFF) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play-build: play-configure
	@cmake --build $(BUILD) -j $(JOBS) --target $(PLAY_TARGETS)

run: play-build
	cd $(APP) && ./Youlong

edit: play-build
	cd $(APP) && ./YoulongEdit

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@bash tools/run-benchmarks.sh $(BUILD)

fuzz: deps
	@bash tools/install-deps.sh --fuzz
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYOULONG_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@bash tools/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

install: play-configure
	@cmake --build $(BUILD) -j $(JOBS)
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, built from a clean copy of the tree by dpkg-buildpackage (the
# tests run in that build unless DEB_BUILD_OPTIONS=nocheck), then checked by lintian.
package: deps
	@bash tools/install-deps.sh --package
	@bash tools/build-package.sh $(BUILD)/package $(JOBS)

# Installs the package into a fresh Debian 12 root and plays it there (slow, minutes).
package-test: package build
	@bash tools/install-deps.sh --package-test
	@bash tests/package/run.sh $(BUILD)

# Builds the package from its source package in fresh Debian 12 roots holding only
# build-essential and the Build-Depends, as a user, with no network: with the tests, and
# with nocheck (slow, some minutes; not part of `make test`).
chroot-build:
	@bash tools/install-deps.sh --package-test
	@bash tools/chroot-build.sh $(BUILD) $(JOBS)

# Formats every C++ file the tree holds with .clang-format (`make test` checks it).
format: dev-deps
	@bash tools/format.sh

# clang-tidy with the checks in .clang-tidy over every file the build compiles.
lint: configure dev-deps
	@bash tools/lint.sh $(BUILD) $(JOBS) $(LINT_PATHS)

clean:
	rm -rf build build-asan build-fuzz
