# Rewrites assembly for the linker in macos-i386-link: one remedy for each of that linker's faults.
# The input comes twice. The first pass only collects the labels.
NR == FNR {
  if (sub(/:$/, "", $1)) defined[$1]
  next
}

# It misnumbers the symbols of an object with private externals, and then calls the wrong weak
# function. One module needs neither kind.
$1 ~ /^\.(private_extern|weak_def)/ { next }

# It can't make unwind tables for i386.
$1 ~ /^\.cfi_/ { next }

# It neither binds nor rebases non-lazy pointers, so they become ordinary data.
$1 == ".section" && /non_lazy_symbol_pointers/ { $0 = ".data\n.p2align 2" }
$1 == ".indirect_symbol" {
  target = $2
  getline # the zero that the linker was to fill in
  $0 = ".long " target
}

# It takes an "L" label in data for the symbol before it. An "l" label is a symbol itself.
!/"/ { gsub(/LCPI[0-9]|L_[A-Za-z0-9_.$]*\$non_lazy_ptr/, "l&") }

# Its stubs hold absolute addresses that it does not rebase, so each import gets a stub of ours.
$1 ~ /^(calll|j[a-z]+)$/ && $2 ~ /^_/ && !($2 in defined) {
  if (!stubbed[$2]++) imports[++importCount] = $2
  $2 = $2 "$stub"
}

{ print }

# A stub learns its own address, and from there jumps through a pointer that the system binds.
END {
  for (i = 1; i <= importCount; ++i) {
    name = imports[i]
    print ".text"
    print name "$stub: calll 1f"
    print "1: popl %eax"
    print "jmpl *" name "$pointer-1b(%eax)"
    print ".data"
    print ".p2align 2"
    print name "$pointer: .long " name
  }
}
