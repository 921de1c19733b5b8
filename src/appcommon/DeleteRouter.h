#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

namespace ryx {

// Sends the Delete and Backspace keys to the list that last took the selection. Each list
// registers a handler that deletes its own selection and makes its context current when
// the operator clicks one of its rows. Process-wide, GUI thread only.
class DeleteRouter {
public:
    enum Context { NoContext = 0, LibraryList = 1, ServiceList = 2, MediaBin = 3 };

    // Built on first use, destroyed at program exit.
    static DeleteRouter& instance();

    // Replaces whatever was registered for the context. The handler is never run once its
    // owner has been destroyed.
    void registerContext(int context, QObject* owner, std::function<void()> handler);
    void setCurrentContext(int context);
    int currentContext() const;

    // True when the context has a handler whose owner still exists.
    bool canDelete(int context) const;
    // Runs the current context's handler when it can; false when nothing ran.
    bool deleteInCurrent();

    DeleteRouter(const DeleteRouter&) = delete;
    DeleteRouter& operator=(const DeleteRouter&) = delete;

private:
    DeleteRouter() = default;

    struct Entry {
        QPointer<QObject> owner;
        std::function<void()> handler;
    };

    int current = NoContext;
    QHash<int, Entry> handlers;
};

} // namespace ryx
