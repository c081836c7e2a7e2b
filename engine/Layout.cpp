/*
 * Computes positions and sizes for the children of layout groups and for scroll view content,
 * writing them straight into the nodes. LayOutTree recurses to the leaves first, then handles the
 * node's own group and last its scroll view, so each step reads sizes the earlier ones have
 * settled.
 */
#include "engine/Layout.h"

#include "engine/Node.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

void LayOutGrid(Node* n, const LayoutGroup& group, const std::vector<Node*>& items, float innerW) {
    float x = group.paddingLeft, y = group.paddingTop;
    // Spacing is added to the width because the last column has none after it: width 320, cells of
    // 100 and spacing 10 give 330 / 110 = 3 columns. At least one column is kept, so the division
    // by columns below holds.
    int columns = std::max(1, int((innerW + group.spacing) / (group.cellSize.x + group.spacing)));
    for (std::size_t i = 0; i < items.size(); ++i) {
        Node* c = items[i];
        int col = int(i) % columns, row = int(i) / columns;
        // With anchors and pivot at zero, position is the offset of the child's corner from the
        // node's own.
        c->anchorMin = c->anchorMax = {0, 0};
        c->pivot = {0, 0};
        c->position = {x + col * (group.cellSize.x + group.spacing), y + row * (group.cellSize.y + group.spacing)};
        c->size = group.cellSize;
    }
    // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows. An empty grid keeps only its
    // padding as height.
    int rows = items.empty() ? 0 : int((items.size() + columns - 1) / columns);
    float extent = rows * group.cellSize.y + std::max(0, rows - 1) * group.spacing;
    if (group.fitContent) n->size.y = extent + group.paddingTop + group.paddingBottom;
}

void LayOutLine(Node* n, const LayoutGroup& group, const std::vector<Node*>& items, float innerW, float innerH) {
    float x = group.paddingLeft, y = group.paddingTop;
    bool vertical = group.kind == LayoutGroup::Kind::Vertical;
    // Length along the main axis with spacing only between items: 40 and 60 with spacing 10 make
    // 110. Stretching below changes only the cross size, so the total stays valid for fitContent.
    float total = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        total += (vertical ? items[i]->size.y : items[i]->size.x) + (i ? group.spacing : 0);
    float cursor = 0;
    // A total of 110 in a room of 200 starts at 45. Children longer than the room start below zero
    // and overhang both ends equally.
    if (group.center) cursor = ((vertical ? innerH : innerW) - total) / 2;
    for (Node* c : items) {
        c->anchorMin = c->anchorMax = {0, 0};
        c->pivot = {0, 0};
        if (vertical) {
            if (group.stretchCross) c->size.x = innerW;
            // A child that is not stretched is centred across the column; the row branch does the
            // same with heights.
            c->position = {x + (group.stretchCross ? 0 : (innerW - c->size.x) / 2), y + cursor};
            cursor += c->size.y + group.spacing;
        } else {
            if (group.stretchCross) c->size.y = innerH;
            c->position = {x + cursor, y + (group.stretchCross ? 0 : (innerH - c->size.y) / 2)};
            cursor += c->size.x + group.spacing;
        }
    }
    if (group.fitContent) {
        if (vertical)
            n->size.y = total + group.paddingTop + group.paddingBottom;
        else
            n->size.x = total + group.paddingLeft + group.paddingRight;
    }
}

void LayOutGroup(Node* n, const LayoutGroup& group) {
    // The node's own size along the cross axis comes from its parent, so it is read from the world rect.
    Rect own = n->GetWorldRect();
    float innerW = own.w - group.paddingLeft - group.paddingRight;
    float innerH = own.h - group.paddingTop - group.paddingBottom;
    // Inactive or destroyed children are left out, so they take neither a place nor spacing.
    std::vector<Node*> items;
    for (const auto& child : n->GetChildren())
        if (child->IsActiveSelf() && !child->IsDestroyed()) items.push_back(child.get());
    if (group.kind == LayoutGroup::Kind::Grid)
        LayOutGrid(n, group, items, innerW);
    else
        LayOutLine(n, group, items, innerW, innerH);
}

void LayOutScrollView(Node* n, ScrollView& view) {
    Rect viewport = n->GetWorldRect();
    Node* content = view.content;
    Rect contentRect = content->RectInParent(viewport);
    float contentLength = view.vertical ? contentRect.h : contentRect.w;
    float viewLength = view.vertical ? viewport.h : viewport.w;
    view.maxOffset = std::max(0.0f, contentLength - viewLength);
    // Clamped again on each layout, since the content may have shrunk: offset 300 with a new
    // maximum of 200 becomes 200.
    view.offset = std::clamp(view.offset, 0.0f, view.maxOffset);
    content->pivot = {0, 0};
    if (view.vertical) {
        content->anchorMin = {0, 0};
        // The content spans the viewport's width and keeps its own height; scrolling down moves it
        // up by the offset.
        content->anchorMax = {1, 0};
        content->position = {0, -view.offset};
    } else {
        content->anchorMin = {0, 0};
        content->anchorMax = {0, 1};
        content->position = {-view.offset, 0};
    }
}

} // namespace

void LayOutTree(Node* n) {
    if (!n->IsActiveInHierarchy()) return;
    for (const auto& child : n->GetChildren())
        LayOutTree(child.get());
    if (LayoutGroup* group = n->GetLayoutGroup()) LayOutGroup(n, *group);
    if (ScrollView* view = n->GetScrollView(); view && view->content) LayOutScrollView(n, *view);
}

} // namespace Engine
