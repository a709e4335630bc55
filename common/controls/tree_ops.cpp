#include "common/controls/tree_ops.h"

#include <string>

namespace korvi {

namespace {

void ExpandBranch(bool expanded, TreeNode& node) {
  // Copy: handlers of the expand events may change the tree.
  std::vector<TreeNode*> children = node.ChildList();
  for (TreeNode* c : children) ExpandBranch(expanded, *c);
  node.SetExpanded(expanded);
}

void AddChildren(const TreeNode& node, ListBox& list, int depth) {
  const std::string indent(static_cast<size_t>(5 * (depth + 1)), ' ');
  for (TreeNode* c : node.ChildList()) {
    list.AddItem(indent + c->Text());
    AddChildren(*c, list, depth + 1);
  }
}

}  // namespace

void SelectTreeNodeByKey(TreeView& tree, std::string_view key) {
  if (key == "None") return;
  if (TreeNode* n = tree.Find(std::string(key))) n->SetSelected(true);
  SetSelectedTreeBranchExpanded(true, tree);
  if (tree.Enabled() && tree.Visible()) tree.SetFocus();
}

int FindTreeNodeIndexByKey(const TreeView& tree, std::string_view key) {
  for (int i = 1; i <= tree.Count(); ++i) {
    if (tree.Node(i).Key() == key) return i;
  }
  return -1;
}

void SetTreeBranchExpanded(bool expanded, TreeView& tree, int nodeIndex) {
  if (nodeIndex < 1 || nodeIndex > tree.Count()) return;
  ExpandBranch(expanded, tree.Node(nodeIndex));
}

void SetSelectedTreeBranchExpanded(bool expanded, TreeView& tree) {
  if (TreeNode* n = tree.SelectedItem()) ExpandBranch(expanded, *n);
}

void SetTreeExpanded(bool expanded, TreeView& tree) {
  std::vector<TreeNode*> roots;
  for (int i = 1; i <= tree.Count(); ++i) {
    if (!tree.Node(i).Parent()) roots.push_back(&tree.Node(i));
  }
  for (TreeNode* r : roots) ExpandBranch(expanded, *r);
}

void FillListFromTree(const TreeView& tree, ListBox& list) {
  list.Clear();
  for (int i = 1; i <= tree.Count(); ++i) {
    const TreeNode& n = tree.Node(i);
    if (n.Parent()) continue;
    list.AddItem(n.Text());
    AddChildren(n, list, 0);
  }
}

void AddTreeChildrenToList(const TreeView& tree, ListBox& list, int nodeIndex, int depth) {
  if (nodeIndex < 1 || nodeIndex > tree.Count()) return;
  AddChildren(tree.Node(nodeIndex), list, depth);
}

}  // namespace korvi
