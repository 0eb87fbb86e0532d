"""Adding and comparing numeric values through the VM's callbacks, beside a variant of the standard library."""

from measure import Figure, micro_benchmarks


def figures(_folder):
    results = micro_benchmarks("values_bench")
    ours = results["values"]
    if ours["allocations"]:
        raise SystemExit(f"adding and comparing numbers allocated {ours['allocations']:.0f} times")
    yield Figure("Add and compare a million numeric values, with no allocation", "ms", ours["cpu_time"],
                 "`std::variant`", results["variants"]["cpu_time"], limit=5)
