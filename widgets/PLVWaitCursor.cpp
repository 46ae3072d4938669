/*
 * Sets the busy cursor when constructed and restores it when destroyed, while m_shown keeps the
 * two calls paired.
 */
#include "PLVWaitCursor.h"

#include "PLVHelper.h"

PLVWaitCursor::PLVWaitCursor()
{
    show();
}

PLVWaitCursor::~PLVWaitCursor()
{
    hide();
}

void PLVWaitCursor::show()
{
    if (m_shown)
        return;
    PLVHelper::setWaitCursor();
    m_shown = true;
}

void PLVWaitCursor::hide()
{
    if (!m_shown)
        return;
    PLVHelper::restoreCursor();
    m_shown = false;
}
