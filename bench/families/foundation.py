"""Appending to the growable types, beside the standard containers."""

from measure import Figure, micro_benchmarks

PEERS = {
    "string": "std::u16string",
    "array": "std::vector<int>",
    "binary buffer": "std::vector<uint8_t>",
    "memory stream": "std::vector<uint8_t>",
}


def figures(_folder):
    results = micro_benchmarks("append_bench")
    for name, peer in PEERS.items():
        yield Figure(f"Append a million pieces: {name}", "ms", results[name]["cpu_time"], f"`{peer}`",
                     results[peer]["cpu_time"], limit=3)
