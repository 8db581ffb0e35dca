/*
 * Places each widget at its rectangle from a design of size _designSize. The rectangle is moved to
 * the layout's top-left corner, then changed by how far the layout outgrew the design, according
 * to the widget's anchor. Right moves it right by the extra width. Stretch grows it by the extra
 * width and height. Below moves it down by the extra height and widens it by the extra width. A
 * layout smaller than the design moves nothing, since the growth is clamped to 0.
 */
#include "ui/edge_layout.h"

#include <QWidget>
#include <QWidgetItem>

namespace quillmark {

EdgeLayout::EdgeLayout(QSize designSize, QWidget* parent) : QLayout(parent), _designSize(designSize)
{
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetMinimumSize);
}

EdgeLayout::~EdgeLayout()
{
    // Deletes the items the layout holds, among them the QWidgetItems made in addWidget.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void EdgeLayout::addWidget(QWidget* widget, QRect designRect, Anchor anchor)
{
    addChildWidget(widget);
    _entries.append({new QWidgetItem(widget), designRect, anchor});
    invalidate();
}

void EdgeLayout::addItem(QLayoutItem* item)
{
    // An item added this way keeps its current geometry as its design rectangle and is anchored
    // left.
    _entries.append({item, item->geometry(), Anchor::Left});
}

QLayoutItem* EdgeLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? _entries[index].item : nullptr;
}

QLayoutItem* EdgeLayout::takeAt(int index)
{
    if (index < 0 || index >= count()) return nullptr;
    return _entries.takeAt(index).item;
}

void EdgeLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const int growth = qMax(0, rect.width() - _designSize.width());
    const int downGrowth = qMax(0, rect.height() - _designSize.height());
    for (const Entry& entry : _entries) {
        QRect placed = entry.designRect.translated(rect.topLeft());
        if (entry.anchor == Anchor::Right)
            placed.translate(growth, 0);
        else if (entry.anchor == Anchor::Stretch)
            placed.setSize(placed.size() + QSize(growth, downGrowth));
        else if (entry.anchor == Anchor::Below)
            placed = placed.translated(0, downGrowth).adjusted(0, 0, growth, 0);
        // Straight to the widget: the design's sizes stand, whatever a widget's own size hints say.
        if (QWidget* widget = entry.item->widget())
            widget->setGeometry(placed);
        else
            entry.item->setGeometry(placed);
    }
}

} // namespace quillmark
