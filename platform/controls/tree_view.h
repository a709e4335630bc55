#pragma once
//! \brief A tree of keyed nodes: the tree view control of the windows and
//! the program's in-memory keyed tree.  Nodes are numbered 1..Count in order
//! of creation (numbers close up when nodes are removed); siblings keep the
//! order in which they are shown.  A duplicate key is a DuplicateKey error
//! the caller can catch.
//!
//! Events: onNodeClick when the user clicks a node (selecting a node from
//! code fires nothing); onExpand/onCollapse whenever a node's Expanded state
//! changes, from code or from the user.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace korvi {

class TreeView;

//! Where TreeView::Add places a node relative to another.
namespace tvw {
inline constexpr int First = 0;     //!< first sibling of the relative
inline constexpr int Last = 1;      //!< last sibling of the relative
inline constexpr int Next = 2;      //!< right after the relative
inline constexpr int Previous = 3;  //!< right before the relative
inline constexpr int Child = 4;     //!< last child of the relative
}  // namespace tvw

class TreeNode {
 public:
  const std::string& Key() const { return key_; }
  const std::string& Text() const { return text_; }
  void SetText(std::string t);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  PictureId Image() const { return image_; }
  void SetImage(PictureId p);
  //! 1-based number in creation order.
  int Index() const { return index_; }

  TreeNode* Parent() const { return parent_; }
  //! First child, or null.
  TreeNode* Child() const { return children_.empty() ? nullptr : children_.front(); }
  int Children() const { return static_cast<int>(children_.size()); }
  const std::vector<TreeNode*>& ChildList() const { return children_; }
  TreeNode* Next() const;
  TreeNode* Previous() const;
  TreeNode* FirstSibling() const;
  TreeNode* LastSibling() const;
  //! Texts from the root down, joined by "\".
  std::string FullPath() const;

  bool Expanded() const { return expanded_; }
  //! Fires onExpand/onCollapse of the tree when the state changes.
  void SetExpanded(bool v);
  bool Selected() const;
  //! true makes this the tree's selected node (no event).
  void SetSelected(bool v);
  //! Children kept sorted by text.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);
  //! Opens every ancestor so the node can be seen.
  void EnsureVisible();

 private:
  friend class TreeView;
  TreeView* tree_ = nullptr;
  std::string key_, text_, tag_;
  PictureId image_ = NoPicture;
  int index_ = 0;
  TreeNode* parent_ = nullptr;
  std::vector<TreeNode*> children_;
  bool expanded_ = false;
  bool sorted_ = false;
};

class TreeView : public Control {
 public:
  explicit TreeView(std::string name, int index = -1) : Control(ControlKind::TreeView, std::move(name), index) {}

  //! Adds a node.  An empty \p relativeKey adds a root (as last root unless
  //! relation is tvw::First).  Errors: the relative does not exist (35601),
  //! the key is used (DuplicateKey, 35602).  An empty key is allowed and
  //! not indexed.
  TreeNode& Add(const std::string& relativeKey, int relation, const std::string& key, std::string text,
                PictureId image = NoPicture);
  //! The same with the relative given as a node.
  TreeNode& Add(TreeNode* relative, int relation, const std::string& key, std::string text,
                PictureId image = NoPicture);
  //! Removes the node and its descendants.
  void Remove(TreeNode& node);
  void Remove(const std::string& key) { Remove(NodeByKey(key)); }
  void Clear();

  int Count() const { return static_cast<int>(nodes_.size()); }
  //! Node number \p index (1..Count; error 35600 otherwise).
  TreeNode& Node(int index) const;
  //! The node with \p key (error 35601 when none).
  TreeNode& NodeByKey(const std::string& key) const;
  //! The node with \p key, or null.
  TreeNode* Find(const std::string& key) const;

  //! Root nodes in the order shown.
  const std::vector<TreeNode*>& Roots() const { return roots_; }
  //! Every node in the order shown (depth first); with \p openOnly, only
  //! the nodes whose ancestors are all expanded.
  std::vector<TreeNode*> DisplayOrder(bool openOnly = false) const;

  TreeNode* SelectedItem() const { return selected_; }
  //! Selects a node (null: none); fires nothing.
  void SetSelectedItem(TreeNode* node);
  //! Roots kept sorted by text.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);

  //! A click by the user: selects the node and fires onNodeClick.
  void UserClick(TreeNode& node);
  //! A double click by the user on \p node (after the click that selected
  //! it): fires onDblClick; ignored on a disabled tree.
  void UserDoubleClick(TreeNode& node);
  //! The user opens or closes a node.
  void UserToggle(TreeNode& node) { node.SetExpanded(!node.Expanded()); }

  //! The user edited the text of \p node in place: fires onAfterLabelEdit
  //! with the new text; unless the handler cancels, the node takes it.
  //! Ignored while no handler is set (the tree's labels are then not
  //! editable) or the tree is disabled.
  void UserEditLabel(TreeNode& node, const std::string& newText);
  //! A mouse button released over the tree at (x, y) twips of the tree.
  void UserMouseUp(int button, int shift, Twips x, Twips y);
  //! True when the view offers in-place editing of the labels.
  bool LabelsEditable() const { return static_cast<bool>(onAfterLabelEdit); }

  std::function<void(TreeNode&)> onNodeClick;
  std::function<void()> onDblClick;
  //! (new text, cancel): set cancel to keep the old text.
  std::function<void(const std::string& newText, bool& cancel)> onAfterLabelEdit;
  std::function<void(int button, int shift, Twips x, Twips y)> onMouseUp;
  std::function<void(TreeNode&)> onExpand;
  std::function<void(TreeNode&)> onCollapse;

  void ClearContents() override { Clear(); }

 private:
  friend class TreeNode;
  std::vector<TreeNode*>& SiblingsOf(TreeNode* node);
  void SortSiblings(std::vector<TreeNode*>& list);
  void Changed(ViewChange what) { NotifyView(what); }
  void Renumber();
  std::vector<std::unique_ptr<TreeNode>> nodes_;
  std::vector<TreeNode*> roots_;
  std::map<std::string, TreeNode*> byKey_;
  TreeNode* selected_ = nullptr;
  bool sorted_ = false;
};

}  // namespace korvi
