#pragma once

// Shows the busy cursor (PLVHelper::setWaitCursor) for as long as it lives, or between show()
// and hide(); whatever way a function is left, the cursor is restored exactly once.
class PLVWaitCursor
{
public:
    PLVWaitCursor();
    ~PLVWaitCursor();

    void show();
    void hide();

private:
    bool m_shown = false;
    PLVWaitCursor(const PLVWaitCursor&) = delete;
    PLVWaitCursor& operator=(const PLVWaitCursor&) = delete;
};
