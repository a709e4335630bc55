#include "platform/controls/tree_view.h"

#include <algorithm>
#include <functional>

namespace korvi {

namespace {
bool TextLess(const TreeNode* a, const TreeNode* b) {
  const std::string& x = a->Text();
  const std::string& y = b->Text();
  return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char c, char d) {
    auto lc = [](unsigned char u) { return (u >= 'A' && u <= 'Z') ? u + 32 : u; };
    return lc(static_cast<unsigned char>(c)) < lc(static_cast<unsigned char>(d));
  });
}
}  // namespace

// ------------------------------------------------------------------ TreeNode

void TreeNode::SetText(std::string t) {
  text_ = std::move(t);
  if (tree_) {
    auto& sibs = tree_->SiblingsOf(this);
    bool sorted = parent_ ? parent_->sorted_ : tree_->sorted_;
    if (sorted) tree_->SortSiblings(sibs);
    tree_->Changed(ViewChange::Items);
  }
}

void TreeNode::SetImage(PictureId p) {
  image_ = p;
  if (tree_) tree_->Changed(ViewChange::Items);
}

TreeNode* TreeNode::Next() const {
  auto& sibs = tree_->SiblingsOf(const_cast<TreeNode*>(this));
  auto it = std::find(sibs.begin(), sibs.end(), this);
  return (it == sibs.end() || it + 1 == sibs.end()) ? nullptr : *(it + 1);
}

TreeNode* TreeNode::Previous() const {
  auto& sibs = tree_->SiblingsOf(const_cast<TreeNode*>(this));
  auto it = std::find(sibs.begin(), sibs.end(), this);
  return (it == sibs.end() || it == sibs.begin()) ? nullptr : *(it - 1);
}

TreeNode* TreeNode::FirstSibling() const { return tree_->SiblingsOf(const_cast<TreeNode*>(this)).front(); }
TreeNode* TreeNode::LastSibling() const { return tree_->SiblingsOf(const_cast<TreeNode*>(this)).back(); }

std::string TreeNode::FullPath() const {
  std::string p = text_;
  for (TreeNode* a = parent_; a; a = a->parent_) p = a->text_ + "\\" + p;
  return p;
}

void TreeNode::SetExpanded(bool v) {
  if (expanded_ == v) return;
  expanded_ = v;
  if (!tree_) return;
  tree_->Changed(ViewChange::Value);
  if (v) {
    if (tree_->onExpand) tree_->onExpand(*this);
  } else if (tree_->onCollapse) {
    tree_->onCollapse(*this);
  }
}

bool TreeNode::Selected() const { return tree_ && tree_->selected_ == this; }

void TreeNode::SetSelected(bool v) {
  if (!tree_) return;
  if (v) {
    tree_->SetSelectedItem(this);
  } else if (tree_->selected_ == this) {
    tree_->SetSelectedItem(nullptr);
  }
}

void TreeNode::SetSorted(bool v) {
  sorted_ = v;
  if (v && tree_) {
    tree_->SortSiblings(children_);
    tree_->Changed(ViewChange::Items);
  }
}

void TreeNode::EnsureVisible() {
  std::vector<TreeNode*> chain;
  for (TreeNode* a = parent_; a; a = a->parent_) chain.push_back(a);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SetExpanded(true);
}

// ------------------------------------------------------------------ TreeView

std::vector<TreeNode*>& TreeView::SiblingsOf(TreeNode* node) { return node->parent_ ? node->parent_->children_ : roots_; }

void TreeView::SortSiblings(std::vector<TreeNode*>& list) { std::stable_sort(list.begin(), list.end(), TextLess); }

TreeNode& TreeView::Add(const std::string& relativeKey, int relation, const std::string& key, std::string text,
                        PictureId image) {
  TreeNode* relative = nullptr;
  if (!relativeKey.empty()) relative = &NodeByKey(relativeKey);
  return Add(relative, relation, key, std::move(text), image);
}

TreeNode& TreeView::Add(TreeNode* relative, int relation, const std::string& key, std::string text,
                        PictureId image) {
  if (relative && relative->tree_ != this) throw ControlError(35601, "Element not found");
  if (relation < tvw::First || relation > tvw::Child) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  if (!key.empty() && byKey_.count(key)) throw DuplicateKey(key);
  auto owned = std::make_unique<TreeNode>();
  TreeNode* n = owned.get();
  n->tree_ = this;
  n->key_ = key;
  n->text_ = std::move(text);
  n->image_ = image;
  std::vector<TreeNode*>* list = &roots_;
  size_t pos = roots_.size();
  if (!relative) {
    if (relation == tvw::First) pos = 0;
  } else if (relation == tvw::Child) {
    n->parent_ = relative;
    list = &relative->children_;
    pos = list->size();
  } else {
    n->parent_ = relative->parent_;
    list = &SiblingsOf(relative);
    size_t at = static_cast<size_t>(std::find(list->begin(), list->end(), relative) - list->begin());
    switch (relation) {
      case tvw::First: pos = 0; break;
      case tvw::Last: pos = list->size(); break;
      case tvw::Next: pos = at + 1; break;
      default: pos = at; break;
    }
  }
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(pos), n);
  bool sorted = n->parent_ ? n->parent_->sorted_ : sorted_;
  if (sorted) SortSiblings(*list);
  nodes_.push_back(std::move(owned));
  n->index_ = Count();
  if (!key.empty()) byKey_[key] = n;
  NotifyView(ViewChange::Items);
  return *n;
}

void TreeView::Renumber() {
  for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->index_ = static_cast<int>(i + 1);
}

void TreeView::Remove(TreeNode& node) {
  if (node.tree_ != this) throw ControlError(35601, "Element not found");
  std::vector<TreeNode*> doomed;
  std::function<void(TreeNode*)> collect = [&](TreeNode* x) {
    doomed.push_back(x);
    for (TreeNode* c : x->children_) collect(c);
  };
  collect(&node);
  auto& sibs = SiblingsOf(&node);
  sibs.erase(std::find(sibs.begin(), sibs.end(), &node));
  for (TreeNode* d : doomed) {
    if (d == selected_) selected_ = nullptr;
    if (!d->key_.empty()) byKey_.erase(d->key_);
  }
  std::erase_if(nodes_, [&](const std::unique_ptr<TreeNode>& p) {
    return std::find(doomed.begin(), doomed.end(), p.get()) != doomed.end();
  });
  Renumber();
  NotifyView(ViewChange::Items);
}

void TreeView::Clear() {
  nodes_.clear();
  roots_.clear();
  byKey_.clear();
  selected_ = nullptr;
  NotifyView(ViewChange::Items);
}

TreeNode& TreeView::Node(int index) const {
  if (index < 1 || index > Count()) throw ControlError(35600, "Index out of bounds");
  return *nodes_[static_cast<size_t>(index - 1)];
}

TreeNode& TreeView::NodeByKey(const std::string& key) const {
  TreeNode* n = Find(key);
  if (!n) throw ControlError(35601, "Element not found: " + key);
  return *n;
}

TreeNode* TreeView::Find(const std::string& key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : it->second;
}

std::vector<TreeNode*> TreeView::DisplayOrder(bool openOnly) const {
  std::vector<TreeNode*> out;
  std::function<void(const std::vector<TreeNode*>&)> walk = [&](const std::vector<TreeNode*>& list) {
    for (TreeNode* n : list) {
      out.push_back(n);
      if (!openOnly || n->expanded_) walk(n->children_);
    }
  };
  walk(roots_);
  return out;
}

void TreeView::SetSelectedItem(TreeNode* node) {
  if (node && node->tree_ != this) throw ControlError(35601, "Element not found");
  if (selected_ == node) return;
  selected_ = node;
  NotifyView(ViewChange::Value);
}

void TreeView::SetSorted(bool v) {
  sorted_ = v;
  if (v) {
    SortSiblings(roots_);
    NotifyView(ViewChange::Items);
  }
}

void TreeView::UserEditLabel(TreeNode& node, const std::string& newText) {
  if (!Enabled() || !onAfterLabelEdit) return;
  bool cancel = false;
  onAfterLabelEdit(newText, cancel);
  // The handler may have rebuilt the tree: only a node still held takes the text.
  if (cancel) return;
  for (const auto& n : nodes_)
    if (n.get() == &node) {
      node.SetText(newText);
      return;
    }
}

void TreeView::UserMouseUp(int button, int shift, Twips x, Twips y) {
  if (Enabled() && onMouseUp) onMouseUp(button, shift, x, y);
}

void TreeView::UserClick(TreeNode& node) {
  if (!Enabled()) return;
  SetSelectedItem(&node);
  if (onNodeClick) onNodeClick(node);
}

void TreeView::UserDoubleClick(TreeNode& node) {
  if (!Enabled()) return;
  if (SelectedItem() != &node) UserClick(node);
  if (onDblClick) onDblClick();
}

}  // namespace korvi
