<table class="leader_boards"><tr><th colspan="5" class="title">[%Title]</th></tr>
