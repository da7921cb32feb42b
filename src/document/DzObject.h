#pragma once

#include <QObject>

// Root of every label and element object.
class DzObject : public QObject {
    Q_OBJECT
public:
    explicit DzObject(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Reset hook of the drawing layers; nothing to do at the root.
    virtual void clean() {}
};
