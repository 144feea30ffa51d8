#[attr(a = "line one
line two", b = r#"raw
raw"#, c = "cont \
   next")]
/** block
 doc */
pub struct CrlfLit;
