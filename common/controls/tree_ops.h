#pragma once
//! \file
//! \brief Operations over tree views: select a node by key and open its
//! branch, find a node's number by key, open or close branches or the whole
//! tree, and copy a tree into a list box as indented lines.  Root nodes are
//! walked in creation order, children in the order shown.

#include <string_view>

#include "platform/controls/lists.h"
#include "platform/controls/tree_view.h"

namespace korvi {

//! "None" does nothing.  Otherwise selects the node with \p key (a missing
//! key leaves the selection), opens the selected node's branch and, when the
//! tree is enabled and visible, gives it the focus.
void SelectTreeNodeByKey(TreeView& tree, std::string_view key);
//! The lowest node number whose key equals \p key exactly; -1 when none.
int FindTreeNodeIndexByKey(const TreeView& tree, std::string_view key);
//! Sets Expanded of node \p nodeIndex and all its descendants, deepest first.
void SetTreeBranchExpanded(bool expanded, TreeView& tree, int nodeIndex);
//! The same on the selected node; nothing when none is selected.
void SetSelectedTreeBranchExpanded(bool expanded, TreeView& tree);
//! The same on every root, in creation order.
void SetTreeExpanded(bool expanded, TreeView& tree);
//! Replaces the list's items by the nodes: each root's text, then its
//! descendants indented 5 blanks per level.
void FillListFromTree(const TreeView& tree, ListBox& list);
//! Appends the descendants of node \p nodeIndex indented 5 x (depth + 1) blanks.
void AddTreeChildrenToList(const TreeView& tree, ListBox& list, int nodeIndex, int depth);

}  // namespace korvi
