/// Outer line doc.
/** Outer block doc. */
/**
 * A multi-line block doc
 * with leading stars.
 */
#[doc = "An attribute doc."]
#[doc = r#"A raw "quoted" attribute doc."#]
#[doc = concat!("A macro ", "doc.")]
//// Four slashes: a plain comment.
/*** Three stars: a plain comment. */
/**/
/***/
pub struct Documented {
    /// Field doc with `code`, *emphasis* and a [link](https://example.com).
    pub a: u8,
    /** Field block doc */ pub b: u8,
    /// Unicode in docs: café, 日本語, emoji 🦀, math ∀x∃y.
    pub c: u8,
    ///	Tab-led doc and trailing spaces   
    pub d: u8,
    /// Doc ending in a backslash \
    pub e: u8,
    /** nested /* block */ inside doc */
    pub f: u8,
}
