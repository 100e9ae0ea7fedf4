// The grown-ups' sum question, shared by the desktop's message box and the page's dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

#include "host/SumQuestion.h"

namespace {

TEST(SumQuestionTest, SixNeighboursHoldTheSumAndOnlyItsPlacePasses) {
    std::mt19937 random(7);
    std::array<int, host::SumQuestion::kChoices> placesSeen{};
    for (int round = 0; round < 300; ++round) {
        const host::SumQuestion q = host::SumQuestion::make(random);
        int a = 0;
        int b = 0;
        ASSERT_EQ(std::sscanf(q.text.c_str(), "Ask a grown-up.\n\nWhat is %d + %d?", &a, &b), 2)
            << q.text;
        EXPECT_TRUE(a >= 11 && a <= 49 && b >= 11 && b <= 49) << q.text;
        ASSERT_GE(q.rightChoice, 0);
        ASSERT_LT(q.rightChoice, host::SumQuestion::kChoices);
        EXPECT_EQ(q.choices[q.rightChoice], a + b);
        auto sorted = q.choices;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 1; i < host::SumQuestion::kChoices; ++i) EXPECT_EQ(sorted[i], sorted[0] + i);
        for (int picked = -1; picked < host::SumQuestion::kChoices; ++picked) {
            EXPECT_EQ(q.answeredBy(picked), picked == q.rightChoice);
        }
        ++placesSeen[q.rightChoice];
    }
    // The answer's place gives nothing away: every place comes up.
    for (int seen : placesSeen) EXPECT_GT(seen, 0);
}

}  // namespace
