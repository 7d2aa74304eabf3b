// A function that uses 256- or 512-bit registers must issue vzeroupper before it
// returns or calls out: otherwise every SSE instruction that runs after it,
// pixman's compositing included, pays for the mixed register state. The
// check reads the disassembly of every object file of the project's
// libraries in the build tree.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Fault {
    std::string object, function, exit;
};

// 512-bit registers dirty the same upper halves.
bool Mentions256(const std::string& line) {
    return line.find("%ymm") != std::string::npos || line.find("%zmm") != std::string::npos;
}

// The mnemonic of an instruction line ("  4c:\tvmovdqu ..."), or empty for
// anything else (labels, relocations, blank lines).
std::string Mnemonic(const std::string& line) {
    const size_t colon = line.find(":\t");
    if (colon == std::string::npos || line.find('<') < colon) return {};
    std::istringstream rest(line.substr(colon + 2));
    std::string word;
    rest >> word;
    return word;
}

bool IsRelocation(const std::string& line) { return line.find("R_X86_64_") != std::string::npos; }

// The sanitizers' reports end the process; a call to one is not a way out,
// nor is the address sanitizer's note made just before such a report.
bool CallsSanitizerReport(const std::string& line) {
    return line.find("__asan_report") != std::string::npos || line.find("__ubsan_handle") != std::string::npos ||
           line.find("__asan_handle_no_return") != std::string::npos;
}

// The address sanitizer's shadow memory sits at 0x7fff8000 on x86-64.
bool WritesSanitizerShadow(const std::string& line) { return line.find(",0x7fff8000(") != std::string::npos; }

// "jmp    1a0 <name+0x10>" leaves `name` when the target is another function.
bool JumpsElsewhere(const std::string& line, const std::string& function) {
    const size_t open = line.find('<'), close = line.find_last_of('>');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    std::string target = line.substr(open + 1, close - open - 1);
    target = target.substr(0, target.find('+'));
    return target != function;
}

// Walks `objdump -d -r` text. An exit is a ret, a call, or a jump to another
// function (a tail call). Going back from each exit in a function that
// touches a 256-bit register, vzeroupper must come before any 256-bit use;
// a function that touches one and never issues vzeroupper is a fault too.
std::vector<Fault> FindDirtyExits(const std::string& disassembly, const std::string& object) {
    std::vector<Fault> faults;
    std::string function;
    std::vector<std::string> body;  // instruction lines, relocations folded into the line before
    auto finish = [&] {
        bool uses256 = false, clears = false;
        for (const std::string& line : body) {
            uses256 |= Mentions256(line);
            clears |= Mnemonic(line) == "vzeroupper";
        }
        if (uses256 && !clears) faults.push_back({object, function, "no vzeroupper at all"});
        if (!uses256) return;
        for (size_t i = 0; i < body.size(); ++i) {
            const std::string op = Mnemonic(body[i]);
            const bool exit = op.rfind("ret", 0) == 0 || (op.rfind("call", 0) == 0 && !CallsSanitizerReport(body[i])) ||
                              (op.rfind("jmp", 0) == 0 && (IsRelocation(body[i]) || JumpsElsewhere(body[i], function)));
            if (!exit) continue;
            for (size_t back = i; back-- > 0;) {
                if (Mnemonic(body[back]) == "vzeroupper") break;
                // A sanitizer build's own stack clean-up (stores to the
                // address sanitizer's shadow) may use wide registers after
                // the function's vzeroupper; the plain build checks the code.
                if (WritesSanitizerShadow(body[back])) break;
                if (Mentions256(body[back])) {
                    faults.push_back({object, function, body[i]});
                    break;
                }
            }
        }
    };
    std::istringstream in(disassembly);
    std::string line;
    while (std::getline(in, line)) {
        const size_t open = line.find(" <");
        if (open != std::string::npos && !line.empty() && line.back() == ':' && line[0] != ' ') {
            finish();
            body.clear();
            function = line.substr(open + 2, line.size() - open - 4);
        } else if (IsRelocation(line) && !body.empty()) {
            body.back() += " " + line;
        } else if (!Mnemonic(line).empty()) {
            body.push_back(line);
        }
    }
    finish();
    return faults;
}

std::string RunCommand(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    char buffer[65536];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
    return out;
}

// The build tree: ctest names it; run by hand, the nearest directory above
// the test binary that holds a CMakeCache.txt.
fs::path BuildTree() {
    if (const char* bin = std::getenv("PHONECASE_TEST_BIN"); bin && fs::exists(fs::path(bin) / "CMakeCache.txt"))
        return bin;
    std::error_code error;
    for (fs::path dir = fs::read_symlink("/proc/self/exe", error).parent_path(); !dir.empty();
         dir = dir.parent_path()) {
        if (fs::exists(dir / "CMakeCache.txt")) return dir;
        if (dir == dir.root_path()) break;
    }
    return {};
}

TEST(UpperRegisterState, CheckerFindsAFunctionThatLeavesUpperHalvesDirty) {
    struct Case {
        const char* name;
        const char* listing;
        size_t faults;
    };
    const Case cases[] = {
        {"clean exit",
         "0000000000000000 <f>:\n   0:\tvmovdqu (%rdi),%ymm0\n   4:\tvmovdqu %ymm0,(%rsi)\n"
         "   8:\tvzeroupper\n   b:\tret\n",
         0},
        {"missing vzeroupper",
         "0000000000000000 <f>:\n   0:\tvmovdqu (%rdi),%ymm0\n   4:\tvmovdqu %ymm0,(%rsi)\n   8:\tret\n", 2},
        {"tail call with dirty state",
         "0000000000000000 <f>:\n   0:\tvmovdqu (%rdi),%ymm0\n   4:\tvzeroupper\n   7:\tret\n"
         "   8:\tvpaddd %ymm0,%ymm0,%ymm0\n   c:\tjmp    11 <f+0x11>\n\t\t\td: R_X86_64_PLT32\tg-0x4\n",
         1},
        {"call out with dirty state",
         "0000000000000000 <f>:\n   0:\tvmovdqu (%rdi),%ymm0\n   4:\tcall   9 <f+0x9>\n"
         "\t\t\t5: R_X86_64_PLT32\tg-0x4\n   9:\tvzeroupper\n   c:\tret\n",
         1},
        {"loop jump inside the function",
         "0000000000000000 <f>:\n   0:\tvmovdqu (%rdi),%ymm0\n   4:\tjmp    0 <f>\n   6:\tvzeroupper\n   9:\tret\n", 0},
        {"only 128-bit registers", "0000000000000000 <f>:\n   0:\tmovdqu (%rdi),%xmm0\n   4:\tret\n", 0},
        {"sanitizer's stack clean-up after vzeroupper",
         "0000000000000000 <f>:\n   0:\tvmovdqu (%rdi),%ymm0\n   4:\tvzeroupper\n   7:\tvpbroadcastb %xmm0,%ymm0\n"
         "   c:\tvmovdqu %ymm0,0x7fff8000(%rdx)\n  14:\tret\n",
         0},
        {"sanitizer's note before its report",
         "0000000000000000 <f>:\n   0:\tvmovdqu (%rdi),%ymm0\n   4:\tcall   9 <f+0x9>\n"
         "\t\t\t5: R_X86_64_PLT32\t__asan_handle_no_return-0x4\n   9:\tvzeroupper\n   c:\tret\n",
         0},
        {"512-bit register left dirty",
         "0000000000000000 <f>:\n   0:\tvmovdqu64 (%rdi),%zmm0\n   6:\tvmovdqu64 %zmm0,(%rsi)\n   c:\tret\n", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(FindDirtyExits(c.listing, "x.o").size(), c.faults) << c.name;
}

TEST(UpperRegisterState, EveryProjectFunctionWithWideRegistersCleansUpBeforeLeaving) {
#if !defined(__x86_64__)
    GTEST_SKIP() << "256-bit registers and vzeroupper exist only on x86-64";
#else
    const fs::path tree = BuildTree();
    ASSERT_FALSE(tree.empty()) << "no build tree found (PHONECASE_TEST_BIN unset and no CMakeCache.txt above the test)";
    ASSERT_EQ(std::system("objdump --version > /dev/null 2>&1"), 0) << "objdump (binutils) is needed for this check";

    // The libraries' objects live under the tree's top CMakeFiles; tests and
    // benchmarks have their own.
    std::vector<fs::path> objects;
    for (const auto& entry : fs::recursive_directory_iterator(tree / "CMakeFiles"))
        if (entry.is_regular_file() && entry.path().extension() == ".o") objects.push_back(entry.path());
    ASSERT_FALSE(objects.empty()) << "no object files under " << (tree / "CMakeFiles");

    size_t wide = 0;
    std::vector<Fault> faults;
    for (const fs::path& object : objects) {
        const std::string text = RunCommand("objdump -d -r --no-show-raw-insn '" + object.string() + "' 2>/dev/null");
        if (text.find("%ymm") == std::string::npos) continue;
        ++wide;
        for (Fault& f : FindDirtyExits(text, object.filename().string())) faults.push_back(std::move(f));
    }
    // The pixel conversion and the coverage count have AVX2 paths, so the
    // check must have seen some.
    EXPECT_GE(wide, 2u) << "expected the AVX2 paths among " << objects.size() << " objects";
    for (const Fault& f : faults)
        ADD_FAILURE() << f.object << ": " << f.function << " leaves with dirty upper halves at: " << f.exit;
#endif
}

}  // namespace
