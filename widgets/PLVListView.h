#pragma once

#include "PLVEditingView.h"

#include <QListView>

// A list view whose open cell edit its owner can end as leaving the cell does
// (PLVEditingView), for the suggestion lists' editor. GUI thread only.
class PLVListView : public PLVEditingView<QListView>
{
    Q_OBJECT
public:
    explicit PLVListView(QWidget* parent = nullptr);
};
