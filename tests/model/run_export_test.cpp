#include "model/run_export.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

namespace {

double ReadExact(const std::string& Text) {
    double Value = 0;
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    EXPECT_EQ(Result.ptr, Text.data() + Text.size()) << Text;
    return Value;
}

std::vector<std::string> SplitCsvLine(const std::string& Line) {
    std::vector<std::string> Fields;
    std::stringstream Stream(Line);
    std::string Field;
    while (std::getline(Stream, Field, ',')) {
        Fields.push_back(Field);
    }
    return Fields;
}

TEST(RunAsCsv, RowsReadBackBitIdentical) {
    TModelParameters p;
    p.Name1 = "mouse";
    p.Name2 = "snake";
    p.Name3 = "falcon";
    p.N0 = 100.1;
    p.P0 = 20;
    p.Q0 = 5;
    p.A = 1;
    p.B = 0.05;
    p.C = 0.5;
    p.D = 0.01;
    p.E = 0.1;
    p.F = 0.4;
    p.G = 0.02;
    p.Years = 5;
    TTrajectory Run;
    ComputeTrajectory(p.N0, p.P0, p.Q0, p.A, p.B, p.C, p.D, p.E, p.F, p.G, 1200, 5, Run);
    std::stringstream Csv(RunAsCsv(p, Run));
    std::string Line;
    std::vector<std::string> Comments;
    while (std::getline(Csv, Line) && Line.rfind("#", 0) == 0) {
        Comments.push_back(Line);
    }
    ASSERT_EQ(Comments.size(), 3u);
    EXPECT_NE(Comments[1].find("N0=100.1"), std::string::npos);
    EXPECT_NE(Comments[2].find("g=0.02"), std::string::npos);
    EXPECT_EQ(Line, "t,mouse,snake,falcon");
    std::size_t Row = 0;
    while (std::getline(Csv, Line)) {
        const auto Fields = SplitCsvLine(Line);
        ASSERT_EQ(Fields.size(), 4u);
        ASSERT_LT(Row, Run.T.size());
        EXPECT_EQ(ReadExact(Fields[0]), Run.T[Row]);
        EXPECT_EQ(ReadExact(Fields[1]), Run.N[Row]);
        EXPECT_EQ(ReadExact(Fields[2]), Run.P[Row]);
        EXPECT_EQ(ReadExact(Fields[3]), Run.Q[Row]);
        ++Row;
    }
    EXPECT_EQ(Row, Run.T.size());
}

TEST(RunAsCsv, NamesWithSeparatorsAreQuotedAndAbsentOnesNamed) {
    TModelParameters p;
    p.Name1 = "field mouse, grey";
    p.Name2 = "say \"snake\"";
    TTrajectory Run{{0}, {1}, {2}, {0}};
    std::stringstream Csv(RunAsCsv(p, Run));
    std::string Line;
    while (std::getline(Csv, Line) && Line.rfind("#", 0) == 0) {
    }
    EXPECT_EQ(Line, "t,\"field mouse, grey\",\"say \"\"snake\"\"\",species 3 (absent)");
}

} // namespace
