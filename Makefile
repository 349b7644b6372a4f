# The two set-up commands: `make run` and `make test`. Both install what is missing first:
# `make run` what building and running need, `make test` the tests' needs as well. The quality
# gates (fuzz, lint, bench, package-check) install their own tools. See scripts/packages/.
WERROR ?= OFF
PRESET ?= default
BUILD_DIR := $(if $(filter asan,$(PRESET)),build-asan,build)

# The package lists a command needs; a target's own value reaches the set-up it depends on.
LISTS = build run
test: LISTS = build run test
bench: LISTS = build run bench
lint: LISTS = build run lint
package-check: LISTS = build run test package

.PHONY: all deps locales configure build run test clean

all: build

deps:
	@scripts/install-deps.sh $(LISTS)

# The locales the tests in other languages run in.
locales: deps
	@scripts/setup-locales.sh

configure: deps
	cmake --preset $(PRESET) -DPULSORA_WERROR=$(WERROR)

build: configure
	cmake --build --preset $(PRESET)

# The display is checked first, so that a session without one fails before a long build. Only the
# program is built, with the print module it loads when the user first prints (its translations
# and images are inside it): the tests, tools and benchmarks wait for `make test` or `make build`.
PROGRAM_TARGETS := pulsora pulsora-print
run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "make run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); Pulsora needs a desktop session." >&2; \
		exit 1; \
	fi
	@$(MAKE) --no-print-directory configure
	cmake --build --preset $(PRESET) --target $(PROGRAM_TARGETS)
	./$(BUILD_DIR)/pulsora

test: build locales
	ctest --preset $(PRESET)

clean:
	rm -rf build build-asan build-fuzz

# Every package list can be installed on this release (nothing is installed).
.PHONY: check-package-lists
check-package-lists:
	scripts/install-deps.sh --simulate $(notdir $(wildcard scripts/packages/*))

# The same suite on Debian 13 (Qt 6.8), in a chroot that scripts/debian13.sh makes with
# debootstrap and keeps for later runs, after a check that each package list installs there;
# `make remove-debian13` removes the chroot.
.PHONY: test-debian13 remove-debian13
test-debian13:
	scripts/debian13.sh run make check-package-lists test WERROR=$(WERROR)

remove-debian13:
	scripts/debian13.sh remove

# Every window rendered to PNG at scale 1 and 2 under build/screenshots/: in English, in a dark
# theme and in each translation. The scale-1 sets are copied to docs/screenshots/ (dark/, fr/,
# de/ for the others).
SCREENSHOT_LANGUAGES := fr de
shoot = QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$(1) $(BUILD_DIR)/tools/pulsora-screenshots
.PHONY: screenshots package package-check
screenshots: build
	for scale in 1 2; do \
		$(call shoot,$$scale) $(BUILD_DIR)/screenshots/$${scale}x || exit 1; \
		$(call shoot,$$scale) $(BUILD_DIR)/screenshots/dark/$${scale}x --dark || exit 1; \
		for language in $(SCREENSHOT_LANGUAGES); do \
			$(call shoot,$$scale) $(BUILD_DIR)/screenshots/$$language/$${scale}x \
				--language $$language || exit 1; \
		done; \
	done
	for set in . dark $(SCREENSHOT_LANGUAGES); do \
		mkdir -p docs/screenshots/$$set && \
		cp $(BUILD_DIR)/screenshots/$$set/1x/*.png docs/screenshots/$$set/ || exit 1; \
	done

# The Debian package, under build/package/.
package: build
	cd $(BUILD_DIR) && cpack

# The package's validators, then an install of it on this machine (as root) with a real start.
package-check: package
	desktop-file-validate resources/desktop/org.pulsora.Pulsora.desktop
	appstreamcli validate --no-net $(BUILD_DIR)/org.pulsora.Pulsora.metainfo.xml
	lintian --fail-on error,warning $(BUILD_DIR)/package/pulsora_*.deb
	tests/package/install-test.sh $(BUILD_DIR)/package/pulsora_*.deb

# Each libFuzzer target for FUZZ_SECONDS, from its seed corpus in tests/fuzz/corpus/. New inputs
# go to build-fuzz/corpus/, never into the tree.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := number_text address pixel_file
.PHONY: fuzz
fuzz:
	@scripts/install-deps.sh build fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	for target in $(FUZZ_TARGETS); do \
		mkdir -p build-fuzz/corpus/$$target && \
		build-fuzz/tests/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=build-fuzz/ build-fuzz/corpus/$$target tests/fuzz/corpus/$$target \
			|| exit 1; \
	done

# Start-up and memory against a minimal Qt program and in each language, idle CPU, steady memory,
# microbenchmarks. The French and German starts need their locales.
BENCH_PAIRS ?= 24
.PHONY: bench
bench: build locales
	cmake --build --preset $(PRESET) --target benchmarks
	python3 bench/run.py $(BUILD_DIR) $(BENCH_PAIRS)

# clang-tidy (the checks in .clang-tidy, findings are errors) on the project's own folders, and
# the clang-format check.
LINT_FOLDERS := app artwork atspi bench controls fontmatch forms printing report risk shell tests text \
                tools translations
lint_pattern := $(CURDIR)/($(subst $() ,|,$(LINT_FOLDERS)))/
.PHONY: lint
lint: build
	run-clang-tidy -p $(BUILD_DIR) -quiet -header-filter '$(lint_pattern)([^/]+/)*[^/]+\.h$$' '$(lint_pattern)'
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
