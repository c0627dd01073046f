# The two commands: `make run` builds and starts the program, `make test`
# builds the test configuration and runs every test. Both install what the
# machine lacks first and rebuild only what changed.
.PHONY: run test deps test-deps screenshots bench bench-deps endurance clean

run: deps
	@test -f build/release/CMakeCache.txt || cmake --preset release
	cmake --build --preset release
	./build/release/mireltest

test: test-deps
	@test -f build/test/CMakeCache.txt || cmake --preset test
	cmake --build --preset test
	ctest --preset test

# What building and running need; make test adds the test stack, make bench
# the benchmarks' tools.
deps:
	@scripts/install-deps.sh

test-deps:
	@scripts/install-deps.sh --test

screenshots: deps
	@test -f build/release/CMakeCache.txt || cmake --preset release
	cmake --build --preset release --target screenshots

# The start-up, memory and responsiveness table (bench/README.md).
bench: bench-deps
	@test -f build/bench/CMakeCache.txt || cmake --preset bench
	cmake --build --preset bench
	./build/bench/bench/bench_startup
	bench/run.sh build/bench

# A thousand quizzes in one process, then ten under valgrind's memcheck.
endurance: bench-deps
	@test -f build/bench/CMakeCache.txt || cmake --preset bench
	cmake --build --preset bench
	bench/endurance.sh build/bench

bench-deps:
	@scripts/install-deps.sh --test --bench

clean:
	rm -rf build
