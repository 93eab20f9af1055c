// A redraw of either tree view at 640 x 480: the slot table filled around a node with nine
// children, each with eight children of its own, and everything drawn, the buttons included.
// Target: at most 1 ms a redraw.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "accounts/sum_format.h"
#include "core/program_state.h"
#include "platform/machine.h"
#include "tree/nodes.h"
#include "tree/tree_links.h"
#include "view/five_branch_screen.h"
#include "view/nine_branch_screen.h"

namespace {

using platform::machine;
using tree::AccountNode;
using tree::PersonNode;

// Times one complete redraw of the nine-branch and the five-branch screen, for persons and for
// accounts. The redraw template ties it together: startGraphics puts the machine and program state
// into a known condition, BenchTree supplies the nodes, and personKind or accountKind tells the
// screen which texts to show. All of that happens before the timed loop, which redraws the same
// node over and over. The machine and the program state are shared by all four benchmarks, so each
// starts by resetting them.
void startGraphics(core::Program program) {
    machine().reset();
    core::resetState(program);
    int driver = platform::driver::vga, mode = 2;
    machine().graphics().init(driver, mode, " ");
    // Stored after resetState and init, so the state holds the driver and mode as they stand once
    // init has returned.
    core::state().graphDriver = driver;
    core::state().graphMode = mode;
}

// Both overloads must stand before BenchTree: its call depends on the node type, and
// argument-dependent lookup would not search this unnamed namespace later.
void name(PersonNode& node, const std::string& text) {
    tree::clearPersonNode(node);
    node.name = core::toNameField(text);
    node.spouseName = core::toNameField("SPOUSE OF " + text);
}

void name(AccountNode& node, const std::string& text) {
    tree::clearAccountNode(node, 1, 1);
    node.title = core::toNameField(text);
    node.sum = tree::fromDouble(1234.5).value();
}

// A parent with four children, the second of which has nine children with eight each.
template <typename Node>
struct BenchTree {
    // A deque keeps its elements in place as it grows at the end, so the links, current and the
    // references held in the constructor stay valid. The finished tree has 1 + 4 + 9 + 72 = 86
    // nodes.
    std::deque<Node> nodes;
    Node* current = nullptr;

    Node& add(Node* parent, const std::string& text) {
        Node& node = nodes.emplace_back();
        // Clears the node as well, so it comes before the linking.
        name(node, text);
        if (parent) tree::linkAsFirstChild(*parent, node);
        return node;
    }

    BenchTree() {
        Node& root = add(nullptr, "ROOT OF THE BENCH TREE");
        // Each new node becomes the first child, so counting down from 4 leaves the siblings in
        // the order 1, 2, 3, 4. The loops below count down for the same reason.
        for (int sibling = 4; sibling >= 1; --sibling) {
            Node& node = add(&root, "SIBLING " + std::to_string(sibling));
            if (sibling == 2) current = &node;
        }
        for (int child = 9; child >= 1; --child) {
            Node& node = add(current, "CHILD NUMBER " + std::to_string(child));
            for (int grandchild = 8; grandchild >= 1; --grandchild)
                add(&node,
                    "GRANDCHILD " + std::to_string(child) + "-" + std::to_string(grandchild));
        }
    }
};

view::RecordKind<PersonNode> personKind() {
    view::RecordKind<PersonNode> kind;
    kind.secondLine = [](const PersonNode& person, bool birthDate) {
        return birthDate ? person.dateOfBirth.text() : core::nameFieldText(person.spouseName);
    };
    // A person counts as dead as soon as the first byte of the date of death is not blank.
    kind.markedDead = [](const PersonNode& person) {
        return person.dateOfDeath.bytes[0] != core::blank;
    };
    return kind;
}

view::RecordKind<AccountNode> accountKind() {
    view::RecordKind<AccountNode> kind;
    kind.secondLine = [](const AccountNode& node, bool explanation) {
        return explanation ? node.explanation.text() : accounts::formatSum(node.sum);
    };
    // Set for accounts only; personKind leaves it alone and sets markedDead instead.
    kind.grandchildText = [](const AccountNode& node, bool titles) {
        return titles ? core::nameFieldText(node.title) : accounts::formatSum(node.sum);
    };
    return kind;
}

template <typename Node, template <typename> class Screen>
void redraw(benchmark::State& state, core::Program program, view::RecordKind<Node> kind) {
    startGraphics(program);
    BenchTree<Node> tree;
    Screen<Node> screen(kind);
    screen.start();
    for (auto _ : state) {
        screen.redraw(*tree.current, view::Redraw::sameBatch);
        benchmark::DoNotOptimize(machine().video().frame().pixels.data());
    }
}

void kantelvoNineBranches(benchmark::State& state) {
    redraw<PersonNode, view::NineBranchScreen>(state, core::Program::kantelvo, personKind());
}
void saldomaNineBranches(benchmark::State& state) {
    redraw<AccountNode, view::NineBranchScreen>(state, core::Program::saldoma, accountKind());
}
void kantelvoFiveBranches(benchmark::State& state) {
    redraw<PersonNode, view::FiveBranchScreen>(state, core::Program::kantelvo, personKind());
}
void saldomaFiveBranches(benchmark::State& state) {
    redraw<AccountNode, view::FiveBranchScreen>(state, core::Program::saldoma, accountKind());
}

// Reported in microseconds, so the target of 1 ms reads as 1000.
BENCHMARK(kantelvoNineBranches)->Unit(benchmark::kMicrosecond);
BENCHMARK(saldomaNineBranches)->Unit(benchmark::kMicrosecond);
BENCHMARK(kantelvoFiveBranches)->Unit(benchmark::kMicrosecond);
BENCHMARK(saldomaFiveBranches)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
