#[doc = "plain"]
#[attr(a = "esc \" \\ \n \t \r \0 \x41 \u{00e9} \u{1F980}")]
#[attr(b = r"raw \n no escapes")]
#[attr(c = r#"raw with "quotes""#)]
#[attr(d = r##"raw with "# inside"##)]
#[attr(e = b"bytes \x00\xff")]
#[attr(f = br"raw bytes")]
#[attr(g = br#"raw "bytes""#)]
#[attr(h = c"c string")]
#[attr(i = cr"raw c string")]
#[attr(j = cr#"raw "c""#)]
#[attr(k = "continued \
           line")]
#[attr(l = "multi
line")]
#[attr(m = "")]
#[attr(n = r"")]
pub struct Strings;
