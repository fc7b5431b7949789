/// Where a job's bar meets its work once its weights have changed: the bar keeps the share `shown` that it showed, and
/// its rest stands for the rest of the work, of which `work` was done by the new weights. Shares run from 0 to 1.
#pragma once

struct BarAnchor {
    double work = 0;
    double shown = 0;

    /// The bar's share for a share `done` of the work: never less than `shown`.
    double barAt(double done) const {
        if (done >= 1)
            return 1;
        if (!(done > work))
            return shown;
        return shown + (1 - shown) * (done - work) / (1 - work);
    }

    /// The share of the work that a share `bar` of the bar stands for; below `shown`, the bar's share as the new
    /// weights count it.
    double workAt(double bar) const {
        if (bar >= 1)
            return 1;
        if (!(bar > shown))
            return shown > 0 ? work * (bar / shown) : bar;
        return work + (1 - work) * (bar - shown) / (1 - shown);
    }
};
