/*
 * Hands the parent to the shared editing base, nothing more.
 */
#include "PLVListView.h"

PLVListView::PLVListView(QWidget* parent) : PLVEditingView<QListView>(parent) {}
