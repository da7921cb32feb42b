#pragma once

#include <QRectF>
#include <gtest/gtest.h>

// Each of the rectangle's four numbers within `tolerance` of the expected
// one; `what` names the rectangle in a failure.
inline void expectRect(const QRectF &actual, const QRectF &expected, double tolerance, const char *what)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << what;
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << what;
    EXPECT_NEAR(actual.width(), expected.width(), tolerance) << what;
    EXPECT_NEAR(actual.height(), expected.height(), tolerance) << what;
}
