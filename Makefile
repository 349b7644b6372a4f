# The two set-up commands: `make run` and `make test`. Both install what is missing first.
WERROR ?= OFF
PRESET ?= default
BUILD_DIR := $(if $(filter asan,$(PRESET)),build-asan,build)

.PHONY: all deps configure build run test clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET) -DPULSORA_WERROR=$(WERROR)

build: configure
	cmake --build --preset $(PRESET)

# The display is checked first, so that a session without one fails before a long build.
run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "make run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); Pulsora needs a desktop session." >&2; \
		exit 1; \
	fi
	@$(MAKE) --no-print-directory build
	./$(BUILD_DIR)/pulsora

test: build
	ctest --preset $(PRESET)

clean:
	rm -rf build build-asan
