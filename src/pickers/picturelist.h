#pragma once

#include "platform/widgets/twips.h"

#include <QListWidget>

namespace velmora {

// A list of large pictures with their names below, in rows that wrap, as the pickers show their
// entries; grid cells of the given size in twips.
inline QListWidget *PictureList(QWidget *parent, int pictureSize, int cellWidth, int cellHeight)
{
    auto *list = new QListWidget(parent);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(pictureSize, pictureSize));
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setWrapping(true);
    list->setWordWrap(true);
    list->setGridSize(QSize(TwipsToPx(cellWidth), TwipsToPx(cellHeight)));
    list->setDragEnabled(false);
    return list;
}

} // namespace velmora
