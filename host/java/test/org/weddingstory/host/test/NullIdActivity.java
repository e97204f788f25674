package org.weddingstory.host.test;

import org.weddingstory.host.Calls;

/** An activity that has no device id to give: getUniqueID answers null. */
public final class NullIdActivity {
    private NullIdActivity() {}

    public static String getUniqueID() {
        Calls.add("getUniqueID()");
        return null;
    }
}
