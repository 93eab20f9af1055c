/*
 * Computes the horizontal centre of each box of a tree whose nodes are numbers into parallel
 * arrays. The constructor lists the children of each node; centres then runs firstWalk, where
 * place sets a node beside its left sibling and apportion pushes its subtree clear of those to the
 * left, and finally adds up the offsets from the root down. prelim_ is a centre before the offsets
 * of the nodes above it, mod_ an offset for the descendants but not for the node itself. The walk
 * adds to these arrays in place, so a TidyWalk can give its centres once.
 */
#include "exchange/tidy_tree.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace exchange {
namespace {

constexpr std::uint32_t none = noParent;

// The improved walk of Buchheim, Juenger and Leipert: a first walk from the leaves up gives
// each node a place relative to its parent and moves subtrees apart along the contours their
// threads make; a second walk from the root down adds the moves up.
class TidyWalk {
  public:
    TidyWalk(const TidyTree& tree, double gap) : tree_(tree), gap_(gap) {
        const std::size_t count = tree.widths.size();
        // Counts, then running sums: the children of a node fill children_ from childStart_[node]
        // up to childStart_[node + 1]. Parents {none, 0, 1, 0} give the starts {0, 2, 3, 3, 3} and
        // the children {1, 3, 2}.
        childStart_.assign(count + 1, 0);
        for (std::size_t node = 1; node < count; ++node) ++childStart_[tree.parents[node] + 1];
        for (std::size_t node = 0; node < count; ++node) childStart_[node + 1] += childStart_[node];
        children_.resize(count > 0 ? count - 1 : 0);
        number_.assign(count, 0);
        std::vector<std::uint32_t> filled(childStart_.begin(), childStart_.end() - 1);
        for (std::uint32_t node = 1; node < count; ++node) {
            const std::uint32_t parent = tree.parents[node];
            number_[node] = filled[parent] - childStart_[parent];
            children_[filled[parent]++] = node;
        }
        prelim_.assign(count, 0);
        mod_.assign(count, 0);
        shift_.assign(count, 0);
        change_.assign(count, 0);
        thread_.assign(count, none);
        ancestor_.resize(count);
        for (std::uint32_t node = 0; node < count; ++node) ancestor_[node] = node;
    }

    std::vector<double> centres() {
        const std::size_t count = tree_.widths.size();
        if (count == 0) return {};
        firstWalk();
        std::vector<double> x(count), modAbove(count, 0);
        double left = std::numeric_limits<double>::max();
        // Preorder puts a parent before its children, so its sum is ready. A root and two leaves,
        // all 10 wide with gap 2, have prelim_ 6, 0 and 12; the leftmost edge is then -5, and the
        // centres become 11, 5 and 17.
        for (std::size_t node = 0; node < count; ++node) {
            if (node > 0) {
                const std::uint32_t parent = tree_.parents[node];
                modAbove[node] = modAbove[parent] + mod_[parent];
            }
            x[node] = prelim_[node] + modAbove[node];
            left = std::min(left, x[node] - tree_.widths[node] / 2);
        }
        for (double& centre : x) centre -= left;
        return x;
    }

  private:
    std::uint32_t childCount(std::uint32_t node) const {
        return childStart_[node + 1] - childStart_[node];
    }
    std::uint32_t firstChild(std::uint32_t node) const {
        return childCount(node) ? children_[childStart_[node]] : none;
    }
    std::uint32_t lastChild(std::uint32_t node) const {
        return childCount(node) ? children_[childStart_[node + 1] - 1] : none;
    }
    std::uint32_t leftSibling(std::uint32_t node) const {
        if (node == 0 || number_[node] == 0) return none;
        return children_[childStart_[tree_.parents[node]] + number_[node] - 1];
    }
    // Pre: the node is not the root, which has no parent to look up.
    std::uint32_t leftmostSibling(std::uint32_t node) const {
        return children_[childStart_[tree_.parents[node]]];
    }
    // One step down a contour: a node without children goes on by its thread, if it has one, to
    // the next row.
    std::uint32_t nextLeft(std::uint32_t node) const {
        return childCount(node) ? firstChild(node) : thread_[node];
    }
    std::uint32_t nextRight(std::uint32_t node) const {
        return childCount(node) ? lastChild(node) : thread_[node];
    }
    double distance(std::uint32_t left, std::uint32_t right) const {
        return (tree_.widths[left] + tree_.widths[right]) / 2 + gap_;
    }

    // The nodes from the leaves up, each after all of its children; a node is moved clear of
    // its left siblings as soon as its own subtree is placed.
    void firstWalk() {
        std::vector<std::uint32_t> defaultAncestor(tree_.widths.size(), none);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> path{{0, 0}};
        while (!path.empty()) {
            // A copy, since the push and the pop below would leave a reference dangling.
            const auto [node, nextChild] = path.back();
            if (nextChild < childCount(node)) {
                const std::uint32_t child = children_[childStart_[node] + nextChild];
                if (nextChild == 0) defaultAncestor[node] = child;
                ++path.back().second;
                path.push_back({child, 0});
                continue;
            }
            path.pop_back();
            place(node);
            if (node != 0) {
                const std::uint32_t parent = tree_.parents[node];
                defaultAncestor[parent] = apportion(node, defaultAncestor[parent]);
            }
        }
    }

    // A node with children and no left sibling is centred over them; one with a left sibling goes
    // beside it, and its children follow through mod_. With children at 0 and 12 and the node at
    // 30, mod_ is 24, which puts them at 24 and 36.
    void place(std::uint32_t node) {
        const std::uint32_t sibling = leftSibling(node);
        if (childCount(node) == 0) {
            prelim_[node] = sibling == none ? 0 : prelim_[sibling] + distance(sibling, node);
            return;
        }
        // The delayed shifts of the children have to be in before their midpoint is taken.
        executeShifts(node);
        const double midpoint = (prelim_[firstChild(node)] + prelim_[lastChild(node)]) / 2;
        if (sibling == none) {
            prelim_[node] = midpoint;
        } else {
            prelim_[node] = prelim_[sibling] + distance(sibling, node);
            mod_[node] = prelim_[node] - midpoint;
        }
    }

    // Moves the subtree of `node` clear of the subtrees to its left, level by level along the
    // right contour of those (inside: im, outside: om) and the left contour of its own (ip, op).
    std::uint32_t apportion(std::uint32_t node, std::uint32_t defaultAncestor) {
        const std::uint32_t sibling = leftSibling(node);
        if (sibling == none) return defaultAncestor;
        std::uint32_t ip = node, op = node, im = sibling, om = leftmostSibling(node);
        // Each sum holds the mod_ values on the way down to its contour node, so prelim_ plus the
        // sum is a position in the frame of the common parent.
        double sip = mod_[ip], sop = mod_[op], sim = mod_[im], som = mod_[om];
        while (nextRight(im) != none && nextLeft(ip) != none) {
            im = nextRight(im);
            ip = nextLeft(ip);
            om = nextLeft(om);
            op = nextRight(op);
            ancestor_[op] = node;
            const double shift = (prelim_[im] + sim) - (prelim_[ip] + sip) + distance(im, ip);
            if (shift > 0) {
                moveSubtree(ancestorOf(im, node, defaultAncestor), node, shift);
                // moveSubtree has just raised the mod_ of the node, which both sums had already
                // taken in.
                sip += shift;
                sop += shift;
            }
            sim += mod_[im];
            sip += mod_[ip];
            som += mod_[om];
            sop += mod_[op];
        }
        // Where one side reaches deeper, the last outer node of the other is threaded to its next
        // row. That node has no children, so its mod_ moves no box and can hold the difference of
        // the sums.
        if (nextRight(im) != none && nextRight(op) == none) {
            thread_[op] = nextRight(im);
            mod_[op] += sim - sop;
        }
        if (nextLeft(ip) != none && nextLeft(om) == none) {
            thread_[om] = nextLeft(ip);
            mod_[om] += sip - som;
            defaultAncestor = node;
        }
        return defaultAncestor;
    }

    std::uint32_t ancestorOf(std::uint32_t inside, std::uint32_t node,
                             std::uint32_t defaultAncestor) const {
        // The entry may date from a comparison at a deeper level; it counts just when it is a
        // sibling of the node.
        const std::uint32_t candidate = ancestor_[inside];
        return tree_.parents[candidate] == tree_.parents[node] ? candidate : defaultAncestor;
    }

    // The shift of `right` is spread over the subtrees between `left` and it by the second
    // walk's sums of shift and change.
    void moveSubtree(std::uint32_t left, std::uint32_t right, double shift) {
        // When child 3 is pushed 6 away from child 0, the step is 2: child 3 gets its 6 here at
        // once, and executeShifts later moves child 2 by 4 and child 1 by 2.
        const double subtrees = static_cast<double>(number_[right]) - number_[left];
        change_[right] -= shift / subtrees;
        shift_[right] += shift;
        change_[left] += shift / subtrees;
        prelim_[right] += shift;
        mod_[right] += shift;
    }

    // Going from right to left lets one pass carry the shifts of all the pairs, which keeps the
    // cost linear in the number of children.
    void executeShifts(std::uint32_t node) {
        double shift = 0, change = 0;
        for (std::uint32_t at = childStart_[node + 1]; at-- > childStart_[node];) {
            const std::uint32_t child = children_[at];
            prelim_[child] += shift;
            mod_[child] += shift;
            change += change_[child];
            shift += shift_[child] + change;
        }
    }

    const TidyTree& tree_;
    double gap_;
    std::vector<std::uint32_t> childStart_, children_, number_;
    std::vector<double> prelim_, mod_, shift_, change_;
    std::vector<std::uint32_t> thread_, ancestor_;
};

}  // namespace

std::vector<double> tidyCentres(const TidyTree& tree, double gap) {
    return TidyWalk(tree, gap).centres();
}

}  // namespace exchange
