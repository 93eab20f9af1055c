#pragma once
// EXTRA, the unlabelled row under HELP: the check for children of close relatives. A person is
// a case when a parent's name typed in the form repeats a name of the parent generation: a
// brother or sister of the tree parent next to it in the child list, or one of the tree
// parent's own parents.
#include <vector>

namespace tree {
struct PersonNode;
}

namespace genealogy {

// True when the person has a tree parent P and a non-blank parent name of the person's equals:
// for MOTHER/FATHER, the name of P's next or previous sibling, P's FATHER/MOTHER or P's
// MOTHER/FATHER; for FATHER/MOTHER, P's MOTHER/FATHER or P's FATHER/MOTHER.
bool isConsanguinityCase(const tree::PersonNode& person);

// Every person of the branch of `node` that is a case, in preorder.
std::vector<const tree::PersonNode*> checkBranch(const tree::PersonNode* node);

// From the cursor on, in red: "SUKU ON TUTKITTU:", then each case of the whole tree as its name
// and " :  ???? " on a line of its own, or "ei sukurutsaustapauksia!" when there is none.
void consanguinityCheck();

}  // namespace genealogy
