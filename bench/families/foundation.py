"""Appending to the growable types, beside the standard containers."""

from measure import Figure, micro_benchmarks

PEERS = {
    "string": "std::u16string",
    "array": "std::vector<int>",
    "binary buffer": "std::vector<uint8_t>",
    "memory stream": "std::vector<uint8_t>",
}


PIECES = 1_000_000


def figures(_folder):
    results = micro_benchmarks("append_bench", repetitions=5)

    def time(name, pieces=PIECES):
        return results[f"{name}/{pieces}"]["cpu_time"]

    for name, peer in PEERS.items():
        yield Figure(f"Append a million pieces: {name}", "ms", time(name), f"`{peer}`", time(peer), limit=3)
    # Appending in linear time makes four times the pieces cost four times as much; quadratic growth would cost 16.
    for name in PEERS:
        yield Figure(f"Append a million pieces against four times a quarter million: {name}", "ms", time(name),
                     "itself, 4 × a quarter million", 4 * time(name, PIECES // 4), limit=1.5)
