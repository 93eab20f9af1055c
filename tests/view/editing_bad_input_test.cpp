// The editing commands of both views under input that must change nothing: clicks on every
// pixel row while a prompt waits, Esc at every wait, a drag released outside the screen, and
// names typed longer than a name field.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <type_traits>

#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/mouse.h"
#include "support/fresh_start.h"
#include "support/input_script.h"
#include "support/link_invariants.h"
#include "support/tree_shape.h"
#include "tree/node_names.h"
#include "tree/nodes.h"
#include "tree/tree_links.h"
#include "view/five_branch_view.h"
#include "view/nine_branch_view.h"

namespace view {
namespace {

using platform::machine;
using testsupport::escape;

// Where the buttons are clicked on a 640 x 480 screen, and a column of x on which both views
// have no area that a node of this tree fills (between the first two boxes of each row).
constexpr int buttonsY = 470, addX = 60, searchX = 130, removeX = 200;
constexpr int combineX = 140, makeRootX = 235, changeNameX = 330;
constexpr int freeColumn = 128;

template <typename Node>
class EditingBadInput : public ::testing::Test {
  protected:
    static constexpr bool kantelvo = std::is_same_v<Node, tree::PersonNode>;

    void SetUp() override {
        testsupport::freshStart(kantelvo ? core::Program::kantelvo : core::Program::saldoma);
        int driver = platform::driver::vga, mode = 2;
        machine().graphics().init(driver, mode, " ");
        core::state().graphDriver = driver;
        core::state().graphMode = mode;
        // As start-up does, so the pointer reaches the whole screen.
        shell::mouseXRange(0, core::state().screenMaxX);
        shell::mouseYRange(0, core::state().screenMaxY);
        core::treeLinks<Node>().treeRoot = root;
        machine().setFrontEnd(&script);
    }
    void TearDown() override { machine().setFrontEnd(nullptr); }

    Node* add(Node* parent, const char* name) {
        Node& node = nodes.emplace_back();
        if constexpr (kantelvo)
            tree::clearPersonNode(node);
        else
            tree::clearAccountNode(node, 1, 1);
        tree::nodeName(node) = core::toNameField(name);
        if (parent) tree::linkAsFirstChild(*parent, node);
        return &node;
    }

    // The script of a view to come: the click that opens a view is no click in it, so the
    // script first waits for the view to be drawn.
    testsupport::InputScript& inView() { return script.wait(100); }

    // Runs a view on the script; false when the script ran out before the view was left.
    bool run(void (*openView)(const RecordKind<Node>&)) {
        try {
            openView(kind);
        } catch (const platform::RunEnded&) {
            return false;
        }
        return true;
    }

    // Esc where a name is read: kantelvo's name input ends on it, saldoma's goes on until
    // Enter, which kantelvo's view then reads and ignores.
    void escapeTheName() { script.key(escape).key(testsupport::enter); }

    void expectTreeAsBuilt() {
        EXPECT_EQ(tree::testing::shape(*root), "ROOT(P(C S) Q)");
        EXPECT_EQ(tree::findLinkFault(root), "");
    }

    std::deque<Node> nodes;
    Node* root = add(nullptr, "ROOT");
    Node* q = add(root, "Q");
    Node* p = add(root, "P");
    Node* s = add(p, "S");
    // Both views start at the root's first grandchild C; S is its sister in area 100 of the
    // nine-branch view and 11 of the five-branch view.
    Node* c = add(p, "C");
    RecordKind<Node> kind;
    testsupport::InputScript script;
};

using NodeKinds = ::testing::Types<tree::PersonNode, tree::AccountNode>;
TYPED_TEST_SUITE(EditingBadInput, NodeKinds);

TYPED_TEST(EditingBadInput, ClicksOnEveryRowWhileAPromptWaitsChooseNothing) {
    this->inView();
    for (int button : {addX, removeX}) {
        this->script.click(button, buttonsY);
        for (int y = 0; y < 480; ++y) this->script.click(freeColumn, y);
        this->script.key(escape);
    }
    this->script.key(escape);
    ASSERT_TRUE(this->run(&nineBranchView<TypeParam>));
    this->inView();
    for (int button : {combineX, makeRootX, changeNameX}) {
        this->script.click(button, buttonsY);
        for (int y = 0; y < 480; ++y) this->script.click(freeColumn, y);
        this->script.key(escape);
    }
    this->script.key(escape);
    ASSERT_TRUE(this->run(&fiveBranchView<TypeParam>));
    this->expectTreeAsBuilt();
    EXPECT_EQ(core::treeLinks<TypeParam>().lastViewNode, this->c);
    // kantelvo marks the tree changed when the add is left with Esc.
    EXPECT_EQ(core::state().treeChanged, this->kantelvo);
}

TYPED_TEST(EditingBadInput, EscAtEveryWaitChangesNothing) {
    testsupport::InputScript& script = this->inView();
    script.click(removeX, buttonsY).key(escape);
    script.click(searchX, buttonsY);
    this->escapeTheName();
    // S dragged onto C: Esc at the offer.
    script.press(60, 60).move(200, 60).release(320, 60).key(escape);
    // saldoma's emptying reads typed lines, in which Esc is no answer.
    script.key('X').key(escape).key(testsupport::enter);
    script.key('X').type("y").key(testsupport::enter).key(escape).key(testsupport::enter);
    script.key(escape);
    ASSERT_TRUE(this->run(&nineBranchView<TypeParam>));
    this->inView().click(combineX, buttonsY).key(escape);
    script.click(makeRootX, buttonsY).key(escape);
    script.click(changeNameX, buttonsY).key(escape);
    script.click(changeNameX, buttonsY).click(320, 135);
    this->escapeTheName();
    script.key(escape);
    ASSERT_TRUE(this->run(&fiveBranchView<TypeParam>));
    this->expectTreeAsBuilt();
    EXPECT_FALSE(core::state().treeChanged);
}

TYPED_TEST(EditingBadInput, ADragReleasedOutsideTheScreenMovesNothing) {
    // Past the top left corner the pointer stops on no area; past the bottom right one it
    // stops on EXIT, which leaves the view.
    this->inView().press(60, 60).move(-100, -100).release(-100, -100);
    this->script.press(60, 60).move(5000, 5000).release(5000, 5000);
    ASSERT_TRUE(this->run(&nineBranchView<TypeParam>));
    this->expectTreeAsBuilt();
}

TYPED_TEST(EditingBadInput, ANameTypedLongerThanItsFieldKeepsItsFirstThirtyCharacters) {
    const std::string longName(200, 'x');
    this->inView().click(searchX, buttonsY).type(longName).key(testsupport::enter).wait(4000);
    this->script.key(escape);
    ASSERT_TRUE(this->run(&nineBranchView<TypeParam>));
    EXPECT_EQ(core::treeLinks<TypeParam>().lastViewNode, this->c);
    this->inView().click(changeNameX, buttonsY).click(320, 135);
    this->script.type(longName).key(testsupport::enter).key(escape);
    ASSERT_TRUE(this->run(&fiveBranchView<TypeParam>));
    EXPECT_EQ(tree::nodeName(*this->c), core::toNameField(std::string(30, 'X')));
    EXPECT_EQ(tree::findLinkFault(this->root), "");
}

}  // namespace
}  // namespace view
