# A thin front for the CMake presets. `make run ARGS="--size 1024x768"` passes options to the game.
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

.PHONY: all run test sanitize bench trial format check-format content packages clean

all: build/build.ninja
	@cmake --build --preset default

run: build/build.ninja
	@cmake --build --preset default --target tormelix
	@build/bin/tormelix $(ARGS)

# $(call run_tests,PRESET,JOBS): the tests of a preset. Those that act as another OS user, or mount a disk of their
# own, skip unless run as root; the last line then says how many did.
define run_tests
	@log=$$(mktemp); status=0; ctest --preset $(1) -j $(2) --output-log $$log || status=$$?; \
	skipped=$$(grep -cE '^[[:space:]]*[0-9]+ - .* \(Skipped\)$$' $$log 2>/dev/null); rm -f $$log; \
	if [ "$${skipped:-0}" -gt 0 ] && [ "$$(id -u)" -ne 0 ]; then \
	  echo "$$skipped tests skipped: they act as another OS user or mount a disk, which only root may; run as root to run them"; \
	fi; exit $$status
endef

test: all
	$(call run_tests,default,$(JOBS))

# A sanitized test runs several times slower, most with a server beside its client: on half the cores, neither starves
# the other of the time that their waits allow.
sanitize: build/sanitize/build.ninja
	@cmake --build --preset sanitize
	$(call run_tests,sanitize,$$(( ($(JOBS) + 1) / 2 )))

bench: build/build.ninja
	@cmake --build --preset default --target tormelix-bench tormelix-drive
	@build/bin/tormelix-bench $(ARGS)
	@build/bin/tormelix-drive --measure tests/scenarios/main_road.drive
	@build/bin/tormelix-drive --measure --figure social tools/bench/social.drive
	@build/bin/tormelix-drive --measure --figure growth tools/bench/growth.drive
	@build/bin/tormelix-drive --measure tools/bench/lost_ruins.drive
	@build/bin/tormelix-drive --measure --figure colony tools/bench/colony.drive
	@build/bin/tormelix-drive --measure --figure visit tools/bench/visit.drive
	@build/bin/tormelix-drive tools/bench/soak.drive
	@build/bin/tormelix-drive tools/bench/soak_veteran.drive

# How long a player waits at a pressed server, the press mostly of another OS user's processes: run as root.
trial: build/build.ninja
	@cmake --build --preset default --target tormelix-trial
	@build/bin/tormelix-trial

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

content: packages
	@tools/make_content.py

packages:
	@tools/install_packages.sh

clean:
	rm -rf build

build/build.ninja: | packages
	@cmake --preset default

build/sanitize/build.ninja: | packages
	@cmake --preset sanitize
