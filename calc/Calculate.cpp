#include "Calculate.h"

#include "Exceptions.h"
#include "Fpu.h"
#include "NumberText.h"

namespace vexno {
namespace {

using fpu::Add;
using fpu::Div;
using fpu::Mul;
using fpu::Sqrt;

// Constants written straight into their six-byte variables.
const Real48 kOne = MakeReal48(0x81, 0x00, 0x00, 0x00, 0x00, 0x00);
const Real48 kHundred = MakeReal48(0x87, 0x00, 0x00, 0x00, 0x00, 0x48);
const Real48 kBandConstants[4] = {
    MakeReal48(0x7F, 0x0E, 0x2D, 0xB2, 0x9D, 0x6F),  // I     0.468
    MakeReal48(0x7F, 0x2F, 0xDD, 0x24, 0x06, 0x41),  // II    0.377
    MakeReal48(0x7F, 0x66, 0x66, 0x66, 0x66, 0x26),  // III   0.325
    MakeReal48(0x7F, 0x93, 0x18, 0x04, 0x56, 0x4E),  // IV,V  0.403
};

constexpr const char* kAttention = "Attention!";

long double Load(const Real48& value)
{
    return LoadReal48(value);
}

}  // namespace

std::string_view InputLabel(CalcInput input)
{
    switch (input) {
    case CalcInput::H: return "H";
    case CalcInput::h: return "h";
    case CalcInput::R: return "R";
    case CalcInput::f: return "f";
    case CalcInput::P: return "P";
    case CalcInput::m: return "m";
    case CalcInput::band: return "band";
    case CalcInput::betaStar: return "beta*";
    case CalcInput::fStar: return "f*";
    case CalcInput::L: return "L";
    }
    return "";
}

std::string_view ResultLabel(CalcResult result)
{
    switch (result) {
    case CalcResult::r: return "r";
    case CalcResult::hm1: return "hm1";
    case CalcResult::Ea: return "Ea";
    case CalcResult::rootHOverH: return "\\/(h/H)";
    case CalcResult::ROverR: return "R/r";
    case CalcResult::gain: return "gain";
    }
    return "";
}

std::string_view ResultUnit(CalcResult result)
{
    switch (result) {
    case CalcResult::r: return "km";
    case CalcResult::hm1: return "m";
    case CalcResult::Ea: return "mV/m";
    case CalcResult::rootHOverH: return "";
    case CalcResult::ROverR: return "";
    case CalcResult::gain: return "dB";
    }
    return "";
}

std::string InitialInputs::mText(std::string_view separator)
{
    return "0" + std::string(separator) + "63";
}

std::string InitialInputs::betaStarText(std::string_view separator)
{
    return "0" + std::string(separator) + "1";
}

bool Calculate(TWorkingValues& w, CalcHost& host)
{
    TCalcInputs in;
    int step = 0;
    // The six texts, kept in fixed buffers until all are made.
    struct {
        std::string r, gain;
        GeneralText hm1, Ea, rootHOverH, ROverR;
    } texts;
    try {
        step = 1;
        in.H = host.ReadValue(CalcInput::H);
        StoreReal48(w.H, *in.H);

        step = 2;
        in.h = host.ReadValue(CalcInput::h);
        StoreReal48(w.h, *in.h);

        step = 3;
        in.R = host.ReadValue(CalcInput::R);
        StoreReal48(w.R, *in.R);
        if (Load(w.R) < 1.0L) {
            host.ShowMessage("R must be >0!", kAttention, MessageButtons::OkCancel);
            w.R = kOne;
        }

        step = 4;
        in.f = host.ReadValue(CalcInput::f);
        StoreReal48(w.f, *in.f);
        if (Load(w.f) < 1.0L) {
            host.ShowMessage("f must be >0!", kAttention, MessageButtons::Ok);
            w.f = kHundred;
        }

        step = 5;  // watts to kilowatts, by the Extended 0.001
        in.P = host.ReadValue(CalcInput::P);
        fpu::ClearFlags();  // whatever the host ran may have left flags behind
        StoreReal48(w.P, Mul(*in.P, 0.001L));

        step = 6;
        in.mText = host.ReadText(CalcInput::m);
        StoreReal48(w.m, ParseDecimal(*in.mText));

        step = 7;  // the last checked button wins; none keeps the previous Kb
        in.band = 0;
        for (int button = 1; button <= 4; ++button) {
            if (host.IsBandChecked(button)) {
                w.Kb = kBandConstants[button - 1];
                in.band = button;
            }
        }

        step = 8;
        in.betaStarText = host.ReadText(CalcInput::betaStar);
        StoreReal48(w.betaStar, ParseDecimal(*in.betaStarText));

        step = 9;
        in.fStar = host.ReadValue(CalcInput::fStar);
        StoreReal48(w.fStar, *in.fStar);

        step = 10;
        in.L = host.ReadValue(CalcInput::L);
        StoreReal48(w.L, *in.L);

        step = 11;  // radio horizon, kept in Extended
        fpu::ClearFlags();  // from here on no foreign code runs between the checked operations
        {
            const long double rootH = Sqrt(Load(w.H));
            const long double rooth = Sqrt(Load(w.h));
            w.r = Mul(Add(rooth, rootH), 4.12L);
        }

        step = 12;
        StoreReal48(w.lambda, Div(300.0L, Load(w.f)));

        step = 13;
        StoreReal48(w.hm1, Div(Mul(Mul(Load(w.lambda), Load(w.R)), 1000.0L), Mul(Load(w.H), 4.0L)));

        step = 14;
        {
            const long double product = Mul(Mul(Mul(Load(w.m), 2.18L), Load(w.H)), Load(w.h));
            const long double numerator = Mul(product, Sqrt(Load(w.P)));
            const long double denominator = Mul(Mul(Load(w.R), Load(w.R)), Load(w.lambda));
            StoreReal48(w.Ea, Div(numerator, denominator));
        }

        step = 15;
        StoreReal48(w.k, Div(Load(w.Kb), Load(w.Ea)));

        step = 16;
        StoreReal48(w.beta, Mul(Sqrt(Div(Load(w.f), Load(w.fStar))), Load(w.betaStar)));

        step = 17;
        {
            const long double exponent = Mul(Mul(Mul(Load(w.beta), -1.0L), Load(w.L)), 0.1L);
            StoreReal48(w.A, fpu::Pow10(exponent));
        }

        step = 18;
        {
            const long double q = Div(Load(w.k), Mul(Load(w.lambda), 0.16L));
            StoreReal48(w.G, Div(Mul(q, q), Load(w.A)));
        }

        step = 19;
        StoreReal48(w.GdB, Mul(fpu::Log10(Load(w.G)), 20.0L));

        // Steps 20 to 25 cannot fail: H and h are at least 1 and r is positive.
        const std::string& separator = DecimalSeparator();
        step = 20;
        texts.r = FormatInteger(RoundToInteger(w.r));
        step = 21;
        texts.hm1 = FormatGeneralText(Load(w.hm1), separator);
        step = 22;
        texts.Ea = FormatGeneralText(Load(w.Ea), separator);
        step = 23;
        texts.rootHOverH = FormatGeneralText(Sqrt(Div(Load(w.h), Load(w.H))), separator);
        step = 24;
        texts.ROverR = FormatGeneralText(Div(Load(w.R), w.r), separator);
        step = 25;
        texts.gain = FormatInteger(RoundToInteger(Load(w.GdB)));
    } catch (const Exception& error) {
        fpu::ClearFlags();
        host.Fail(CalcFailure{step, error.ClassName(), error.Message(), std::move(in)});
        return false;
    }
    host.WriteResult(CalcResult::r, texts.r);
    host.WriteResult(CalcResult::hm1, texts.hm1.view());
    host.WriteResult(CalcResult::Ea, texts.Ea.view());
    host.WriteResult(CalcResult::rootHOverH, texts.rootHOverH.view());
    host.WriteResult(CalcResult::ROverR, texts.ROverR.view());
    host.WriteResult(CalcResult::gain, texts.gain);
    return true;
}

}  // namespace vexno
